#pragma once
// Environment lookups shared inside platform/os.
#include <filesystem>
#include <string>

namespace os::detail {

// The variable's value, "" when unset.
std::string env(const char* name);

// An XDG base folder from its variable; only an absolute value counts, else home + the fallback.
std::filesystem::path xdgFolder(const char* var, const char* fallbackBelowHome);

}  // namespace os::detail
