#pragma once
// The maker's web addresses, kept in one section of the settings, each with a default; and the
// shell and help-page openers that every window uses.
#include <functional>
#include <string>

namespace maincommands {

// The web addresses of the maker live in one section of the settings, each with a default.
inline constexpr const char* kWebSection = "Internet";
enum class Web { Maker, Help, UpdateInfo, RemoteTraining, RemoteTrainingSha256 };
const char* WebKey(Web which);
const char* WebDefault(Web which);
// The stored address, or the default when none is stored.
std::string WebAddress(Web which);

}  // namespace maincommands

// Opens a file, folder or web address through the shell; false when nothing could open it.
// Tests install a hook instead (nullptr restores the shell).
using ShellOpenHook = std::function<bool(const std::string& target)>;
void SetShellOpenHook(ShellOpenHook hook);
bool ShellOpen(const std::string& target);

// Opens the help page of a topic (the help map's page under the help address) and logs it.
void OpenHelpTopic(int topic);

// The interface language the user chose ("Sprache" of "Orvel Rudud"): "de", "fr" or "it".
std::string InterfaceLanguage();
