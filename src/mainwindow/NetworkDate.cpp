/*
 * Asks a time server for today's date in one blocking exchange: ConfiguredServer supplies the
 * address, Query sends Request and hands the answer to DateOfReply, which formats it through
 * LocalDate. Each failure on the way ends as an empty string, so callers test for that.
 */
#include "mainwindow/NetworkDate.h"

#include "foundation/JoxAppData.h"
#include "platform/web/Udp.h"

#include <cstdio>
#include <exception>

namespace network_date {
namespace {
// Seconds from 1 January 1900 to 1 January 1970.
constexpr std::uint32_t kEraOffset = 2208988800u;
constexpr std::size_t kPacketSize = 48;
}  // namespace

Server ConfiguredServer() {
    JoxAppData settings;
    Server s;
    s.host = settings.ReadString("Netzwerkdatum", "Server", kDefaultServer);
    const int port = settings.ReadInteger("Netzwerkdatum", "Port", kDefaultPort);
    // Checked as int before narrowing: 70000 would otherwise turn into port 4464.
    s.port = static_cast<std::uint16_t>(port > 0 && port < 65536 ? port : kDefaultPort);
    // A value out of range falls back to the default and is not clamped: 20000 gives 3000.
    const int timeout = settings.ReadInteger("Netzwerkdatum", "Timeout", kDefaultTimeoutMs);
    // The receive blocks the user interface: at most ten seconds.
    s.timeoutMs = timeout > 0 && timeout <= 10000 ? timeout : kDefaultTimeoutMs;
    return s;
}

std::string Request() {
    std::string r(kPacketSize, '\0');
    r[0] = 8;
    return r;
}

std::string LocalDate(std::time_t when) {
    std::tm local{};
    if (!localtime_r(&when, &local)) return {};
    char text[40];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return text;
}

std::string DateOfReply(std::string_view reply) {
    if (reply.size() < kPacketSize) return {};
    std::uint32_t seconds = 0;
    // Bytes 40 to 43 hold the seconds, highest byte first; the unsigned cast keeps bytes from 0x80
    // up from being sign-extended. 83 AA 7E 80 is 2208988800, which leaves 0 after the
    // subtraction.
    for (int i = 40; i < 44; ++i) seconds = (seconds << 8) | static_cast<unsigned char>(reply[static_cast<std::size_t>(i)]);
    // The wrap carries dates past the 1900 counter's overflow: a count of 0 becomes 2085978496, in
    // February 2036.
    const std::uint32_t unixSeconds = seconds - kEraOffset;  // unsigned: wraps as the 32-bit value does
    return LocalDate(static_cast<std::time_t>(unixSeconds));
}

std::string Query(const Server& server) {
    try {
        const web::UdpReply reply = web::udpExchange(server.host, server.port, Request(), kPacketSize,
                                                     std::chrono::milliseconds(server.timeoutMs));
        if (!reply.ok) return {};
        return DateOfReply(reply.data);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace network_date
