#pragma once
// The desktop calculator's options in the registry of the current user, its start-with-Windows value,
// the hidden start and the six colour schemes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/Registry.h"

namespace dravin {

inline constexpr const char* kProgramKey = "Software\\Pennick\\Corvina\\1.1";
inline constexpr const char* kOptionsKey = "Software\\Pennick\\Corvina\\1.1\\Options";
inline constexpr const char* kPlaceKey = "Software\\Pennick\\Corvina\\1.1\\frmMain";
inline constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr const char* kRunValue = "Pennick Corvina";

// The login autostart entry of a Linux desktop: $XDG_CONFIG_HOME/autostart (else ~/.config/autostart).
std::filesystem::path AutostartEntry();
// Its Exec line for the program: the quoted path and "/tray".
std::string AutostartExec(const std::string& programPath);

struct ScreenInfo {
    int height = 0, width = 0, pixelsPerInch = 0;
    bool operator==(const ScreenInfo&) const = default;
};

struct DravinOptions {
    ScreenInfo screen;  // as stored at the last close
    bool flat = false;
    bool tape = true;
    bool onTop = false;
    bool trayIcon = false;
    bool runOnStartup = false;
    int color = 0;
};

// Reads the options key. The screen values and then the switches are each read in order until the
// first missing value or one of another kind; the rest keep their defaults. Never fails.
DravinOptions ReadOptions(const os::Registry& reg);
// Writes all nine values, creating the key; false when the registry could not be written.
bool WriteOptions(os::Registry& reg, const DravinOptions& options, const ScreenInfo& current);
// A place saved for another screen is dropped, so the window opens at its designed size.
// True when the saved place was deleted.
bool DiscardPlaceOnScreenChange(os::Registry& reg, const DravinOptions& stored, const ScreenInfo& current);
// Start at login: the Run value (the quoted program path and "/tray") and the desktop's autostart
// entry written, or both removed. Failures are ignored.
void SetRunOnStartup(os::Registry& reg, bool on, const std::string& programPath);
std::string RunCommand(const std::string& programPath);
// "/tray" as first argument starts hidden only with the tray icon and start with Windows both on.
bool StartsHidden(const std::vector<std::string>& args, const DravinOptions& options);

// The window place the resizing component keeps under the frmMain subkey.
struct WindowPlace {
    int left = 0, top = 0, width = 0, height = 0;
};
bool ReadWindowPlace(const os::Registry& reg, WindowPlace& place);
void WriteWindowPlace(os::Registry& reg, const WindowPlace& place);

// Colours of a scheme, 0xRRGGBB, or one of the user's system colours.
enum class SystemColor : std::uint32_t { ButtonFace = 0xFF000001, WindowText = 0xFF000002, Window = 0xFF000003 };
enum SchemeElement {
    SchemeWindow, SchemeStatusBar, SchemeStatusText, SchemeMemoryText, SchemeMemoryFace, SchemeOperatorText,
    SchemeOperatorFace, SchemeFunctionText, SchemeFunctionFace, SchemeDigitText, SchemeDigitFace, SchemeBackText,
    SchemeBackFace, SchemeClearText, SchemeClearFace, SchemeDisplayText, SchemeDisplayBackground, SchemeElementCount
};
using ColorScheme = std::array<std::uint32_t, SchemeElementCount>;
bool IsSystemColor(std::uint32_t c);
// Schemes by number: 0 Default, 1 Traditional, 2 Desert, 3 Eggplant, 4 Rose, 5 Black. Others: none.
const ColorScheme* SchemeByNumber(int number);
const char* SchemeName(int number);

}  // namespace dravin
