#include "platform/os/FileWatch.h"

#include <cerrno>
#include <strings.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace os {

namespace fs = std::filesystem;

FileWatch::~FileWatch() { close(); }

void FileWatch::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    watched_.clear();
}

void FileWatch::watch(const std::vector<fs::path>& files) {
    close();
    files_ = files;
    fresh_ = true;
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return;
    constexpr uint32_t mask = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                              IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
    for (const fs::path& f : files_) {
        const int wd = ::inotify_add_watch(fd_, f.parent_path().c_str(), mask);
        if (wd < 0) {
            close();  // one folder without notices: no promise can be kept for it
            return;
        }
        watched_.emplace_back(wd, f.filename().string());
    }
}

// Reads every pending notice; true when one concerns a watched file or the watch itself is lost.
bool FileWatch::drain() {
    alignas(inotify_event) char buf[4096];
    bool hit = false;
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) return hit;
            close();
            return true;
        }
        if (n == 0) return hit;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                close();  // the folder went away or notices were dropped
                return true;
            }
            if (e->len == 0) continue;
            for (const auto& [wd, name] : watched_)
                if (wd == e->wd && ::strcasecmp(name.c_str(), e->name) == 0) hit = true;
        }
    }
}

bool FileWatch::changed() {
    if (fd_ < 0) {
        // Try again, so a folder created later gets its notices from then on.
        if (!files_.empty()) watch(std::vector<fs::path>(files_));
        fresh_ = false;
        return true;
    }
    const bool hit = drain();
    if (fresh_) {
        fresh_ = false;
        return true;
    }
    return hit;
}

}  // namespace os
