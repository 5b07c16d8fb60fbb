#include "platform/widgets/SingleInstance.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace widgets {
namespace fs = std::filesystem;

fs::path SingleInstance::lockFolder() {
    if (const char* rt = std::getenv("XDG_RUNTIME_DIR"); rt && *rt && fs::is_directory(rt)) return rt;
    const char* tmp = std::getenv("TMPDIR");
    const fs::path folder = fs::path(tmp && *tmp ? tmp : "/tmp") / ("rudud-" + std::to_string(::getuid()));
    ::mkdir(folder.c_str(), 0700);
    // Only a folder of our own, closed to others, is a safe place for the lock.
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077))
        return {};
    return folder;
}

SingleInstance::SingleInstance(std::string name) {
    for (char& c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) c = '_';
    if (name.empty() || name[0] == '.') name.insert(0, "_");
    const fs::path folder = lockFolder();
    if (!folder.empty()) file_ = folder / (name + ".lock");
}

SingleInstance::~SingleInstance() { release(); }

int SingleInstance::openLockFile() const {
    if (file_.empty()) return -1;
    return ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

bool SingleInstance::acquire() {
    if (fd_ >= 0) return true;
    const int fd = openLockFile();
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The holder's process id, for whoever looks.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) < 0) {
        // Only informative.
    }
    fd_ = fd;
    return true;
}

void SingleInstance::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

bool SingleInstance::anotherInstanceRunning() const {
    if (fd_ >= 0) return false;
    const int fd = openLockFile();
    if (fd < 0) return false;
    const bool busy = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return busy;
}

}  // namespace widgets
