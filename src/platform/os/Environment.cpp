/*
 * Answers questions about the user's folders and the program's own folder from the environment,
 * the user-dirs.dirs file, the password database and /proc. Lookups run as chains in which an
 * empty result means "try the next source", so a missing variable or file is no error. Paths stay
 * in host form while they are worked out and pass through toWindowsPath() as the last step where a
 * Windows form is returned. The one changeable state is the program folder override, guarded by a
 * mutex.
 */
#include "platform/os/Environment.h"

#include "platform/os/Paths.h"
#include "platform/os/Xdg.h"
#include "platform/ini/Cp1252.h"

#include <fstream>
#include <mutex>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace os {
namespace fs = std::filesystem;
namespace {

using detail::env;
using detail::xdgFolder;

fs::path tempFolder() {
    fs::path p = env("TMPDIR");
    return p.empty() ? fs::path("/tmp") : p;
}

std::mutex programFolderMutex;
fs::path programFolderOverride;

// "$HOME/Downloads" or "/abs/path" as user-dirs.dirs writes it; other forms are not valid there.
std::string expandUserDir(std::string v) {
    // Only the five characters of "$HOME" are cut: with the home folder /home/anna, "$HOME/Music"
    // becomes "/home/anna/Music".
    if (v.rfind("$HOME", 0) == 0) return homeFolder().string() + v.substr(5);
    if (!v.empty() && v[0] == '/') return v;
    return {};
}

// The first line that sets the variable decides, even when its value proves unusable and gives "".
// A file that cannot be opened yields no lines and so "" as well.
std::string fromUserDirs(const std::string& var) {
    std::ifstream in(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string key = var + "=";
        if (line.compare(start, key.size(), key) != 0) continue;
        std::string v = line.substr(start + key.size());
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.pop_back();
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        return expandUserDir(v);
    }
    return {};
}

}  // namespace

fs::path homeFolder() {
    std::string h = env("HOME");
    if (!h.empty()) return h;
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* res = nullptr;
    // getpwuid_r() also returns 0 when the user has no entry, and only a null res tells that. The
    // folder's text lies in buf, so it is copied into the returned path before buf goes.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &res) == 0 && res && res->pw_dir) return res->pw_dir;
    return "/";
}

std::string getEnv(std::string_view name) {
    // The upper-case form serves the comparisons only. The process environment is asked with the
    // name as given, because names there differ by case.
    const std::string upper = cp1252::upper(name);
    if (upper == "APPDATA") return toWindowsPath(xdgFolder("XDG_CONFIG_HOME", ".config"));
    if (upper == "LOCALAPPDATA") return toWindowsPath(xdgFolder("XDG_DATA_HOME", ".local/share"));
    if (upper == "USERPROFILE") return toWindowsPath(homeFolder());
    if (upper == "TEMP" || upper == "TMP") return toWindowsPath(tempFolder());
    return env(std::string(name).c_str());
}

// The variable, else its line in user-dirs.dirs, else the folder below home.
static std::string userDir(const char* var, const char* fallback) {
    fs::path p = env(var);
    // A relative value is treated like an unset one.
    if (p.empty() || p.is_relative()) p = fromUserDirs(var);
    if (p.empty()) p = homeFolder() / fallback;
    return toWindowsPath(p);
}

std::string downloadsFolder() { return userDir("XDG_DOWNLOAD_DIR", "Downloads"); }
std::string documentsFolder() { return userDir("XDG_DOCUMENTS_DIR", "Documents"); }

std::string windowsFolder() { return "c:\\Windows"; }

fs::path programFolder() {
    {
        std::lock_guard lock(programFolderMutex);
        // The path is copied while the lock is held, so a setProgramFolder() on another thread
        // cannot change it halfway through.
        if (!programFolderOverride.empty()) return programFolderOverride;
    }
    // The folder the program was started from; every settings path is found through it.
    static const fs::path started = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::path() : exe.parent_path();
    }();
    // The link is read once per run. If that failed, `started` stays empty, and each call asks for
    // the current folder anew, so the answer follows a later change of directory.
    if (started.empty()) {
        std::error_code ec;
        return fs::current_path(ec);
    }
    return started;
}

std::string programFolderWin() { return toWindowsPath(programFolder()); }

void setProgramFolder(const fs::path& folder) {
    std::lock_guard lock(programFolderMutex);
    programFolderOverride = folder;
}

}  // namespace os
