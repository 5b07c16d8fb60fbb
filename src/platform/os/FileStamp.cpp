/*
 * Builds file stamps from stat(), which follows links, and judges their age by the wall clock.
 */
#include "platform/os/FileStamp.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>

namespace os {
namespace {
std::int64_t nanos(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }
}  // namespace

bool FileStamp::settled() const {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The later of both times must be over two seconds old; one lying in the future therefore
    // counts as unsettled.
    return std::max(mtimeNs, ctimeNs) + 2000000000LL < nanos(now);
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::uint64_t>(st.st_size), nanos(st.st_mtim), nanos(st.st_ctim)};
}

}  // namespace os
