/*
 * Replaces files by writing a temporary beside the target and renaming it over. The public
 * functions differ in where the bytes come from and whether they are flushed; each passes a
 * callback to replaceAtomically(), which owns the temporary and its descriptor from creation to
 * rename or removal. The temporary has to be in the target's folder, because rename() works only
 * within one file system. Errors travel as text in `error`, and the first one is kept.
 */
#include "platform/os/AtomicFile.h"

#include "platform/ini/Temporaries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <cerrno>
#include <cstring>

namespace os {

namespace {

// Reads errno, so it has to follow the failed call before another system call can overwrite it.
std::string failure(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

// write() may take only part of the bytes, so the rest is offered again until none is left. A
// result of 0 counts as failure, because repeating it might never end. Empty content succeeds
// without a call.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// Writes the content through `fill` into a fresh temporary beside `file` and renames it over.
bool replaceAtomically(const std::filesystem::path& file, const std::function<bool(int fd, std::string& error)>& fill,
                       std::string& error, bool flush = true) {
    error.clear();
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    mode_t mode = 0644;
    struct stat old {};
    // lstat() looks at a link itself, so a link at the target does not pass on the mode of the
    // file it points to; the new file then gets 0644, as it does when nothing was there.
    if (::lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;

    // A killed run's temporaries of this file go first.
    temporaries::removeStale(folder, file.filename().string());
    std::filesystem::path temp;
    int fd = -1;
    // Only a name already taken is worth another try, since besides() counts up with each call.
    // Other errors, such as a missing folder, would come back the same and end the loop.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = temporaries::besides(file);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = failure("cannot create a temporary file beside", file);
        return false;
    }
    bool ok = fill(fd, error);
    if (!ok && error.empty()) error = failure("cannot write", temp);
    // The mode given to open() is cut by the umask, the one given to fchmod() is not, so the old
    // file's permissions arrive whole. Until here only the owner can open the temporary.
    if (ok && ::fchmod(fd, mode) != 0) ok = false, error = failure("cannot set the permissions of", temp);
    if (ok && flush && ::fsync(fd) != 0) ok = false, error = failure("cannot flush", temp);
    // The descriptor is closed on failure too, but a close error counts only when nothing failed
    // before, which keeps the earlier message. It must be checked before the rename, as some file
    // systems report a failed write only at close.
    if (::close(fd) != 0 && ok) ok = false, error = failure("cannot close", temp);
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) ok = false, error = failure("cannot replace", file);
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (!flush) return true;
    // The rename itself reaches the disk only with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    return replaceAtomically(file, [&](int fd, std::string&) { return writeAll(fd, bytes); }, error);
}

bool writeTransientFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    return replaceAtomically(file, [&](int fd, std::string&) { return writeAll(fd, bytes); }, error, false);
}

bool copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& file, std::string& error) {
    // The source is opened first, so an unreadable one ends the copy before the target's folder is
    // touched.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = failure("cannot read", from);
        return false;
    }
    const bool ok = replaceAtomically(
        file,
        [&](int fd, std::string& why) {
            char buf[65536];
            for (;;) {
                const ssize_t n = ::read(in, buf, sizeof buf);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    why = failure("cannot read", from);
                    return false;
                }
                if (n == 0) return true;
                // `why` stays empty here, and replaceAtomically() then words the message from
                // errno with the temporary's name.
                if (!writeAll(fd, std::string_view(buf, std::size_t(n)))) return false;
            }
        },
        error);
    ::close(in);
    return ok;
}

}  // namespace os
