#include "platform/os/WindowMessage.h"

#include "platform/ini/Cp1252.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace os {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxText = 65536;

// A folder that only this user can enter, created when missing; empty when it is not safe to use.
std::string privateFolder(const std::string& path) {
    ::mkdir(path.c_str(), 0700);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077))
        return {};
    return path;
}

std::string socketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string base;
    if (runtime && *runtime == '/') {
        base = runtime;
    } else {
        const char* tmp = std::getenv("TMPDIR");
        base = privateFolder(std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/rudud-" + std::to_string(::getuid()));
        if (base.empty()) return {};
    }
    if (privateFolder(base + "/Rudud").empty()) return {};
    return privateFolder(base + "/Rudud/windows");
}

// Titles compare without regard to case; the socket is named by a hash, so any title gives a short, safe name.
std::string socketPath(std::string_view title) {
    const std::string folder = socketFolder();
    if (folder.empty()) return {};
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : cp1252::lower(title)) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char hex[] = "0123456789abcdef";
    std::string name(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) name[static_cast<std::size_t>(i)] = hex[h & 15];
    return folder + "/" + name + ".sock";
}

bool fillAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// A window that stopped taking its messages (a hung player) lets its queue fill; a blocking connect
// would then wait for it for ever. The connect waits this long at most and counts as failed.
constexpr std::chrono::milliseconds kConnectWait(300);

int connectTo(std::string_view title) {
    sockaddr_un addr{};
    if (!fillAddress(socketPath(title), addr)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    const auto until = std::chrono::steady_clock::now() + kConnectWait;
    for (;;) {
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) break;
        const int e = errno;
        const bool timeLeft = std::chrono::steady_clock::now() < until;
        if (e == EINTR) continue;
        // A full queue answers at once; a local socket gives no event for room, so it is asked again.
        if (e == EAGAIN && timeLeft) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        ::close(fd);
        return -1;
    }
    // Connected: the writes below have their own timeout.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool waitReadable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    int r;
    do r = ::poll(&p, 1, ms);
    while (r < 0 && errno == EINTR);
    return r > 0;
}

}  // namespace

WindowMessageReceiver::WindowMessageReceiver(std::string_view title) {
    const std::string path = socketPath(title);
    sockaddr_un addr{};
    if (!fillAddress(path, addr)) return;
    if (const int other = connectTo(title); other >= 0) {
        ::close(other);  // a live window holds the title
        return;
    }
    ::unlink(path.c_str());  // left behind by a receiver that ended without cleaning up
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    path_ = path;
}

WindowMessageReceiver::~WindowMessageReceiver() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(path_.c_str());
}

std::optional<WindowMessage> WindowMessageReceiver::receive(std::chrono::milliseconds timeout) {
    if (fd_ < 0) return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (!waitReadable(fd_, static_cast<int>(std::max<std::int64_t>(0, left.count())))) return std::nullopt;
        const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        ucred cred{};
        socklen_t len = sizeof cred;
        const bool sameUser = ::getsockopt(c, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid();
        std::string buf(4 + kMaxText, '\0');
        ssize_t n = -1;
        // A sender writes right after connecting; a finder only connects and leaves.
        if (sameUser && waitReadable(c, 1000)) n = ::recv(c, buf.data(), buf.size(), 0);
        ::close(c);
        if (n >= 4) {
            WindowMessage m;
            std::memcpy(&m.number, buf.data(), 4);
            m.text.assign(buf.data() + 4, static_cast<std::size_t>(n) - 4);
            return m;
        }
    }
}

bool findWindow(std::string_view title) {
    const int fd = connectTo(title);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool sendWindowMessage(std::string_view title, std::uint32_t number, std::string_view text) {
    if (text.size() > kMaxText) return false;
    const int fd = connectTo(title);
    if (fd < 0) return false;
    std::string packet(4, '\0');
    std::memcpy(packet.data(), &number, 4);
    packet.append(text);
    timeval tv{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    const ssize_t n = ::send(fd, packet.data(), packet.size(), MSG_NOSIGNAL);
    ::close(fd);
    return n == static_cast<ssize_t>(packet.size());
}

}  // namespace os
