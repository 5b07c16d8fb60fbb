#pragma once
// Special folders and variables as the Windows side of the system expects them, in Windows form.
#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// "APPDATA" ($XDG_CONFIG_HOME or ~/.config), "LOCALAPPDATA" ($XDG_DATA_HOME or ~/.local/share),
// "USERPROFILE" ($HOME), "TEMP" and "TMP" ($TMPDIR or /tmp) as Windows-form paths ("\home\anna\.config");
// names compare without regard to case, as on Windows. Anything else: the process environment as is
// ("" when unset).
std::string getEnv(std::string_view name);

// The user's home folder as a host path ($HOME, else the password database).
std::filesystem::path homeFolder();

// The XDG download folder ($XDG_DOWNLOAD_DIR, else user-dirs.dirs, else ~/Downloads), Windows form.
std::string downloadsFolder();
// The XDG documents folder ($XDG_DOCUMENTS_DIR, else user-dirs.dirs, else ~/Documents), Windows form.
std::string documentsFolder();

// "c:\Windows" (the folder <drives root>/c/Windows).
std::string windowsFolder();

// The folder of the running executable (/proc/self/exe), or the one set for tests.
std::filesystem::path programFolder();
std::string programFolderWin();
// An empty path goes back to the executable's folder.
void setProgramFolder(const std::filesystem::path& folder);

}  // namespace os
