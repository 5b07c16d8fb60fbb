#pragma once
// The names of the seams the libraries below the editor call through (the document editor of
// documents/DocumentEditor.h), and of those that are unset: after the registrations none is (the
// program says so at start-up).
#include <string>
#include <vector>

namespace services {
std::vector<std::string> HookNames();
std::vector<std::string> UnsetHooks();
}  // namespace services
