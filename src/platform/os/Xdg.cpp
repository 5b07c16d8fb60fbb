#include "platform/os/Xdg.h"

#include <cstdlib>
#include <vector>

#include "platform/os/Environment.h"

namespace os::detail {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

namespace {
std::filesystem::path xdgFolderNow(const char* var, const char* fallbackBelowHome) {
    std::filesystem::path p = env(var);
    if (!p.empty() && p.is_absolute()) return p;
    return homeFolder() / fallbackBelowHome;
}
}  // namespace

// Every log entry and path mapping asks for these folders; building a path costs more than reading
// the two variables, so the folder is kept while both read the same.
std::filesystem::path xdgFolder(const char* var, const char* fallbackBelowHome) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return xdgFolderNow(var, fallbackBelowHome);  // the password file decides
    struct Kept {
        std::string var, fallback, value, home;
        bool set = false;
        std::filesystem::path folder;
    };
    thread_local std::vector<Kept> kept;
    const char* value = std::getenv(var);
    for (Kept& k : kept)
        if (k.var == var && k.fallback == fallbackBelowHome) {
            if (k.home != home || k.set != (value != nullptr) || (value && k.value != value)) {
                k.home = home;
                k.set = value != nullptr;
                k.value = value ? value : "";
                k.folder = xdgFolderNow(var, fallbackBelowHome);
            }
            return k.folder;
        }
    kept.push_back({var, fallbackBelowHome, value ? value : "", home, value != nullptr, xdgFolderNow(var, fallbackBelowHome)});
    return kept.back().folder;
}

}  // namespace os::detail
