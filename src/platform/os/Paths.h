#pragma once
// Windows-form paths, as the system stores them, to host paths and back.
//   "c:\TessaroData\x"   -> <drives root>/c/TessaroData/x   (or the drive's folder from drives.ini)
//   "\home\anna\Daten"   -> /home/anna/Daten
//   "\\server\share\x"   -> <drives root>/unc/server/share/x
//   "Sprache\Texte.de"   -> Sprache/Texte.de                 (relative stays relative)
// Both separators are accepted. A component not found as written is looked up without regard to case
// in its folder, as the original file system did.
#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// The configuration folder of the system: $XDG_CONFIG_HOME/Rudud (default ~/.config/Rudud).
// Holds drives.ini, registry.ini and regional.ini.
std::filesystem::path configFolder();

// The folder the drive letters live in: $RUDUD_DRIVES, else $XDG_DATA_HOME/Rudud/drives,
// else ~/.local/share/Rudud/drives.
std::filesystem::path drivesRoot();

// The host folder of one drive letter ('c' or 'C'): the value of key <letter> in section "Drives" of
// drives.ini when set (a host path; a relative one is taken below the configuration folder), else
// <drives root>/<lower-case letter>. drives.ini is parsed again only when it changes.
std::filesystem::path driveFolder(char letter);

std::filesystem::path toHostPath(std::string_view windowsPath);

// toHostPath for a path asked for again and again (settings, language files): the answer is kept
// while the drive map and the drive and configuration folders are the same and what it names exists.
std::filesystem::path toHostPathKept(std::string_view windowsPath);

// The inverse: a path below a drive's folder gives "c:\..." (lower-case letter), below <root>/unc gives
// "\\server\share\...", any other absolute path "\home\...", a relative one keeps relative with backslashes.
std::string toWindowsPath(const std::filesystem::path& hostPath);

}  // namespace os
