#include "platform/os/Xdg.h"

#include <cstdlib>

#include "platform/os/Environment.h"

namespace os::detail {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::filesystem::path xdgFolder(const char* var, const char* fallbackBelowHome) {
    std::filesystem::path p = env(var);
    if (!p.empty() && p.is_absolute()) return p;
    return homeFolder() / fallbackBelowHome;
}

}  // namespace os::detail
