#pragma once
// The Windows archive attribute, which has no counterpart here. "Clearing the archive attribute
// of everything below a folder" records the moment of clearing for that folder; a file below it
// then carries the attribute again once it is written, created or renamed, that is when its
// modification or change time is not older than that moment. A file below no cleared folder
// carries it, as every new file does on Windows. The moments live in archivebits.ini of the
// configuration folder, one key per folder (host path).
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace archivebits {

std::filesystem::path StoreFile();

class Marks {
public:
    // The recorded moments as they are now.
    static Marks Load();
    // True when the file carries the archive attribute.
    bool IsSet(const std::filesystem::path& hostFile) const;

private:
    std::vector<std::pair<std::filesystem::path, std::int64_t>> folders_;  // host folder, ns since epoch
};

// The moment of now, on the clock the file times come from.
std::int64_t Moment();

// Clears the attribute of every file below the folder (Windows form or host path) as of the
// moment (default now): a file changed after it keeps the attribute. False when the moment could
// not be recorded.
bool ClearBelow(const std::string& folder, std::int64_t moment = -1);

// The later of a file's modification and change time, in ns since the epoch; -1 when unreadable.
std::int64_t ChangeTime(const std::filesystem::path& hostFile);

}  // namespace archivebits
