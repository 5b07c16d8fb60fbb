/*
 * One background thread takes connections in turn: it reads the request head, records it, answers
 * by path and closes. The mutex guards the recorded head, and an atomic flag ends the loop.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testenv {

int bindLoopback(int socketType, int& port) {
    const int fd = ::socket(AF_INET, socketType, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The port is still 0 here, so the system picks a free one, which getsockname reads back.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

LocalHttpServer::LocalHttpServer(std::map<std::string, std::string> responses) : responses_(std::move(responses)) {
    fd_ = bindLoopback(SOCK_STREAM, port_);
    // Listening starts before the constructor returns, so a client may connect at once and wait in
    // the backlog.
    if (fd_ >= 0) ::listen(fd_, 8);
    thread_ = std::thread([this] { run(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    // Joined before the close, so run() never polls a closed descriptor.
    thread_.join();
    if (fd_ >= 0) ::close(fd_);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LocalHttpServer::lastRequest() {
    std::lock_guard lock(mutex_);
    return last_;
}

void LocalHttpServer::run() {
    using namespace std::chrono_literals;
    while (!stop_ && fd_ >= 0) {
        pollfd p{fd_, POLLIN, 0};
        // The 50 ms timeout lets an idle loop notice stop_.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) continue;
        std::string head;
        char buf[1024];
        // A head may arrive in several pieces; a peer that closes early leaves a partial one.
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            // Stored before the answer goes out, so a client holding its response finds its
            // request here.
            last_ = head;
        }
        const std::size_t sp = head.find(' ');
        // "GET /a HTTP/1.1" has spaces at 3 and 6, so two characters from 4 give "/a".
        const std::string path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
        const auto it = responses_.find(path);
        const std::string answer =
            it != responses_.end() ? it->second : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        // Holding the line occupies the only thread, so later connections go unanswered.
        if (answer.empty()) {
            while (!stop_) std::this_thread::sleep_for(10ms);
        } else {
            ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        ::close(c);
    }
}

}  // namespace testenv
