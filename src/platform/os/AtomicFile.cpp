#include "platform/os/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace os {

namespace {

std::string failure(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    error.clear();
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    mode_t mode = 0644;
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0) mode = old.st_mode & 07777;

    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder / ("." + file.filename().string() + ".tmp~" + std::to_string(::getpid()) + "-" +
                         std::to_string(++counter));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = failure("cannot create a temporary file beside", file);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok) error = failure("cannot write", temp);
    if (ok && ::fchmod(fd, mode) != 0) ok = false, error = failure("cannot set the permissions of", temp);
    if (ok && ::fsync(fd) != 0) ok = false, error = failure("cannot flush", temp);
    if (::close(fd) != 0 && ok) ok = false, error = failure("cannot close", temp);
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) ok = false, error = failure("cannot replace", file);
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace os
