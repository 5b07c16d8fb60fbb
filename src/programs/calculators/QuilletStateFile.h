#pragma once
// The saved registers of the stack calculator: memory registers, the nine stack cells and the unit
// conversion selection, in a fixed 507-byte binary file in the Windows folder.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "programs/calculators/QuilletEngine.h"

namespace quillet {

inline constexpr std::size_t kStateFileSize = 507;
inline constexpr char kStateFileName[] = "TANSY.DAT";

// Host path of a file of the Windows folder.
std::filesystem::path windowsFolderFile(const std::string& name);

enum class LoadResult { Missing, Loaded, WrongVersion };

// Reads the file into the engine; a file of another size or header leaves the engine untouched and
// calls `warn` (the caller shows the warning).
LoadResult loadRegisters(Engine& e, const std::filesystem::path& file, const std::function<void()>& warn = {});
// The same on the file's bytes.
LoadResult loadRegistersFrom(Engine& e, std::string_view bytes, const std::function<void()>& warn = {});
// Writes the file (whole or not at all); false when it cannot be written (the caller does not report it).
bool saveRegisters(const Engine& e, const std::filesystem::path& file);

// The warning texts shown for a file of another version.
inline constexpr char kWrongVersionText[] =
    "Registers were saved by a previous version of TANSY. They will not be restored this time.";
inline constexpr char kWrongVersionCaption[] = "TANSY warning";

}  // namespace quillet
