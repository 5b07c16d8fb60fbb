#pragma once
// A host path in the Windows form the converter's settings and fields keep.
#include "platform/os/Paths.h"

#include <filesystem>
#include <string>

inline std::string win(const std::filesystem::path& p) { return os::toWindowsPath(p); }
