/*
 * Sends one datagram and waits for one back. The host is resolved to a list of addresses, which
 * are tried in order until a request could be sent; from then on the outcome of that address is
 * final. AddrList and Socket release their resources on every way out of the function or the loop.
 */
#include "platform/web/Udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace web {
namespace {

struct AddrList {
    addrinfo* head = nullptr;
    ~AddrList() {
        if (head) freeaddrinfo(head);
    }
};

struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

UdpReply udpExchange(const std::string& host, std::uint16_t port, std::string_view request, std::size_t maxReply,
                     std::chrono::milliseconds timeout) {
    UdpReply reply;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    AddrList addresses;
    const std::string service = std::to_string(port);
    if (const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &addresses.head); rc != 0) {
        reply.error = gai_strerror(rc);
        return reply;
    }
    // Each failed address overwrites the error, so when none works the caller sees the last one's
    // reason.
    for (addrinfo* a = addresses.head; a; a = a->ai_next) {
        Socket s;
        s.fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s.fd < 0) {
            reply.error = std::strerror(errno);
            continue;
        }
        // Connected: the kernel drops datagrams from any other address.
        if (::connect(s.fd, a->ai_addr, a->ai_addrlen) != 0 ||
            ::send(s.fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
            reply.error = std::strerror(errno);
            continue;
        }
        pollfd p{s.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
        if (ready <= 0) {
            reply.error = ready == 0 ? "no reply in time" : std::strerror(errno);
            return reply;  // the server was reached; another address would only wait again
        }
        // At least one byte, so that data() points at real storage. With maxReply 48, a datagram
        // of 60 bytes gives its first 48 and the rest is dropped.
        std::vector<char> buffer(maxReply == 0 ? 1 : maxReply, 0);
        const ssize_t n = ::recv(s.fd, buffer.data(), maxReply, 0);
        if (n < 0) {
            reply.error = std::strerror(errno);
            return reply;
        }
        reply.data.assign(buffer.data(), static_cast<std::size_t>(n));
        // An empty datagram (n is 0) also counts as a reply. The error of an earlier address may
        // still be set and is cleared below.
        reply.ok = true;
        reply.error.clear();
        return reply;
    }
    return reply;
}

}  // namespace web
