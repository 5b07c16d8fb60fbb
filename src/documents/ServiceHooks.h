#pragma once
// The names of every hook of documents/Services.h, and of those that are unset: after the
// registrations and the main window's construction none is (a debug build says so at start-up).
#include <string>
#include <vector>

namespace services {
std::vector<std::string> HookNames();
std::vector<std::string> UnsetHooks();
}  // namespace services
