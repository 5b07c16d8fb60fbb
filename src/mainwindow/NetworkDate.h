#pragma once
// The date of a time server: one simple-network-time request over UDP, the transmit time of the
// reply as the local calendar date "dd.mm.yyyy"; "" when no full reply comes.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace network_date {

// A public time server by its fixed IPv4 address (time.cloudflare.com); the settings can name another.
inline constexpr const char* kDefaultServer = "162.159.200.1";
inline constexpr int kDefaultPort = 123;
inline constexpr int kDefaultTimeoutMs = 3000;

struct Server {
    std::string host = kDefaultServer;
    std::uint16_t port = kDefaultPort;
    int timeoutMs = kDefaultTimeoutMs;
};
// Section "Netzwerkdatum", keys "Server", "Port", "Timeout" (milliseconds) of the tenant's settings.
Server ConfiguredServer();

// The 48-byte request: leap indicator 0, version 1, mode 0, the rest zero.
std::string Request();
// The date of a reply; "" for one shorter than 48 bytes.
std::string DateOfReply(std::string_view reply);
// "dd.mm.yyyy" of a time in the computer's time zone.
std::string LocalDate(std::time_t when);

std::string Query(const Server& server);

}  // namespace network_date
