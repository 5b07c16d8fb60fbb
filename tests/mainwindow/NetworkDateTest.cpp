/*
 * Checks how a date is obtained from a time server, from the bytes of the request to the text of
 * the local date. Replies are built by hand and either passed straight to the conversion or sent
 * by a one-shot UDP server on the loopback address, which runs in its own thread while the query
 * waits. The time zone has to be set before a reply is converted, since the same second can fall
 * on different days. The last test reads the server, port and timeout from the tenant's settings.
 */
#include "mainwindow/NetworkDate.h"

#include "../foundation/TenantFixture.h"
#include "foundation/JoxAppData.h"
#include "LocalHttpServer.h"
#include "TestEnv.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

// The computer's time zone for one test.
class TimeZone {
public:
    // The member is initialised before the body runs, so tzset already sees the new TZ value.
    explicit TimeZone(const char* tz) : env_("TZ", tz) { tzset(); }
    ~TimeZone() { tzset(); }

private:
    testenv::ScopedEnv env_;
};

// Writes the seconds big-endian into bytes 40 to 43 and leaves the rest zero. For k2024, which is
// 0xE93C7F00, these are E9 3C 7F 00. A reply of 47 bytes still holds the complete field, so a
// refusal of it is due to its length alone.
std::string ReplyAt(std::uint32_t ntpSeconds, std::size_t size = 48) {
    std::string r(size, '\0');
    for (int i = 0; i < 4 && 40 + i < static_cast<int>(size); ++i)
        r[static_cast<std::size_t>(40 + i)] = static_cast<char>((ntpSeconds >> (24 - 8 * i)) & 0xFF);
    return r;
}

// The second number moves the Unix epoch of 1970 back to the NTP epoch of 1900. The sum,
// 3913056000, still fits into 32 bits.
constexpr std::uint32_t k2024 = 1704067200u + 2208988800u;  // 2024-01-01 00:00:00 UTC

// A loopback time server answering one request with the given bytes (or not at all).
class TimeServer {
public:
    explicit TimeServer(std::string answer) {
        int bound = 0;
        fd_ = testenv::bindLoopback(SOCK_DGRAM, bound);
        port = static_cast<std::uint16_t>(bound);
        // The answer is captured by copy because the constructor's parameter is gone before the
        // thread has finished. The socket is bound earlier, so a request sent right after
        // construction is not lost.
        thread_ = std::thread([this, answer] {
            char buf[100];
            sockaddr_in from{};
            socklen_t fl = sizeof from;
            const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fl);
            // Stored before the answer goes out, so the request is filled in by the time a client
            // has received its reply.
            if (n > 0) request.assign(buf, static_cast<std::size_t>(n));
            if (!answer.empty()) ::sendto(fd_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), fl);
        });
    }
    ~TimeServer() {
        ::shutdown(fd_, SHUT_RDWR);
        // Joined before the socket is closed, so the thread cannot use a closed descriptor.
        thread_.join();
        ::close(fd_);
    }
    std::uint16_t port = 0;
    std::string request;

private:
    int fd_ = -1;
    std::thread thread_;
};

}  // namespace

TEST(NetworkDate, RequestIsVersionOneModeZero) {
    const std::string r = network_date::Request();
    ASSERT_EQ(r.size(), 48u);
    // In binary 8 is 00 001 000: leap indicator 0, version 1, mode 0.
    EXPECT_EQ(r[0], 8);
    EXPECT_EQ(r.find_first_not_of('\0', 1), std::string::npos);
}

// In POSIX zone strings the sign is reversed: "CET-1" is one hour ahead of UTC and "EST5" five
// hours behind. For zero seconds, subtracting the 1900 offset wraps to 2085978496, which falls on
// 7 February 2036.
TEST(NetworkDate, ReplyGivesTheLocalDate) {
    const struct {
        const char* tz;
        std::uint32_t seconds;
        std::size_t size;
        const char* date;
    } rows[] = {
        {"UTC0", k2024, 48, "01.01.2024"},
        {"CET-1", k2024, 48, "01.01.2024"},        // east of UTC
        {"CET-1", k2024 - 1800, 48, "01.01.2024"}, // 23:30 UTC is already the next day in Zurich
        {"EST5", k2024, 48, "31.12.2023"},         // west of UTC
        {"UTC0", k2024, 47, ""},                   // short reply
        {"UTC0", k2024, 60, "01.01.2024"},
        {"UTC0", 0, 48, "07.02.2036"},             // the seconds field wraps as an unsigned value
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.tz) + " " + std::to_string(r.seconds));
        TimeZone zone(r.tz);
        EXPECT_EQ(network_date::DateOfReply(ReplyAt(r.seconds, r.size)), r.date);
    }
}

TEST(NetworkDate, QueryAgainstALocalServer) {
    TimeZone zone("UTC0");
    network_date::Server s;
    s.host = "127.0.0.1";
    s.timeoutMs = 2000;
    {
        TimeServer server(ReplyAt(k2024));
        s.port = server.port;
        EXPECT_EQ(network_date::Query(s), "01.01.2024");
        EXPECT_EQ(server.request, network_date::Request());
    }
    {
        TimeServer server(ReplyAt(k2024, 47));
        s.port = server.port;
        EXPECT_EQ(network_date::Query(s), "");
    }
    {
        TimeServer server("");  // reads and stays silent
        s.port = server.port;
        s.timeoutMs = 200;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(network_date::Query(s), "");
        // The lower bound is below the timeout of 200 ms to leave room for timer inaccuracy; it
        // shows that the query really waited.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    }
}

class NetworkDateSettings : public TenantFixture {};

TEST_F(NetworkDateSettings, ServerFromTheSettingsWithSaneBounds) {
    tenants("[Alpha]\r\nRududIniPfad=c:\\Daten\\Alpha\r\n");
    active("Alpha");
    network_date::Server s = network_date::ConfiguredServer();
    EXPECT_EQ(s.host, network_date::kDefaultServer);
    EXPECT_EQ(s.port, 123);
    EXPECT_EQ(s.timeoutMs, network_date::kDefaultTimeoutMs);

    JoxAppData settings;
    settings.WriteString("Netzwerkdatum", "Server", true, "ntp.example.ch");
    settings.WriteInteger("Netzwerkdatum", "Port", true, 1123);
    settings.WriteInteger("Netzwerkdatum", "Timeout", true, 500);
    s = network_date::ConfiguredServer();
    EXPECT_EQ(s.host, "ntp.example.ch");
    EXPECT_EQ(s.port, 1123);
    EXPECT_EQ(s.timeoutMs, 500);

    // Values out of range are not clamped to the nearest limit but replaced by the defaults: 70000
    // does not fit a port number and gives 123.
    settings.WriteInteger("Netzwerkdatum", "Port", true, 70000);
    settings.WriteInteger("Netzwerkdatum", "Timeout", true, 600000);
    s = network_date::ConfiguredServer();
    EXPECT_EQ(s.port, 123);
    EXPECT_EQ(s.timeoutMs, network_date::kDefaultTimeoutMs);
}
