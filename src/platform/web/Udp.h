#pragma once
// One request and one reply over UDP (the time-server query). The socket is connected to the
// server's address, so a datagram from any other sender is never taken as the reply.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace web {

struct UdpReply {
    bool ok = false;      // a datagram arrived from the server in time
    std::string data;     // at most maxReply bytes of it
    std::string error;    // why not (English, for the log)
};

// host: a name or an IPv4/IPv6 address text.
UdpReply udpExchange(const std::string& host, std::uint16_t port, std::string_view request, std::size_t maxReply,
                     std::chrono::milliseconds timeout);

}  // namespace web
