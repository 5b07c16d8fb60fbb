#pragma once
// A file made read-only from outside, as another program or the administrator makes it: the write
// permission taken away, and for root, whom permissions do not stop, the immutable attribute set.
// Undone at the end.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace testenv {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file) : file_(std::move(file)), mode_(std::filesystem::status(file_).permissions()) {
        namespace fs = std::filesystem;
        fs::permissions(file_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        holds_ = ::geteuid() != 0 || (immutable_ = setImmutable(true));
    }
    ~ReadOnlyFile() {
        if (immutable_) setImmutable(false);
        std::filesystem::permissions(file_, mode_, std::filesystem::perm_options::replace);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    // The file cannot be written now.
    bool holds() const { return holds_; }

private:
    bool setImmutable(bool on) {
        const int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    std::filesystem::path file_;
    std::filesystem::perms mode_;
    bool immutable_ = false;
    bool holds_ = false;
};

}  // namespace testenv
