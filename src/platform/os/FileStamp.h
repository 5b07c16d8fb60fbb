#pragma once
// What identifies one state of a file on disk, for a copy of its content kept in memory: a
// rename-over write gives a new inode, an in-place write changes the size or the times.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace os {

struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t mtimeNs = 0, ctimeNs = 0;
    bool operator==(const FileStamp&) const = default;
    // Whether the file's times lie well behind now: a write within the same clock tick could
    // change the file without changing its stamp.
    bool settled() const;
};

// The file's stamp now; nullopt when it cannot be looked at.
std::optional<FileStamp> fileStamp(const std::filesystem::path& file);

}  // namespace os
