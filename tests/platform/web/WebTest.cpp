/*
 * Runs the HTTP client and the UDP exchange against servers on the local machine, so no outside
 * network is needed. An HTTP test hands the local server a map from path to a complete raw reply,
 * calls web::get, and looks at the response or at the request the server recorded. In the UDP test
 * a thread answers a single datagram on a bound socket. Failures are expected in the returned
 * value, as a false ok, and not as exceptions.
 */
#include "LocalHttpServer.h"
#include "platform/web/CurlLibrary.h"
#include "platform/web/Http.h"
#include "platform/web/Udp.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

using HttpServer = testenv::LocalHttpServer;

// Each line in headers must bring its own CRLF, because Content-Length follows it directly. The
// length counts bytes, not characters: Grüezi has 6 letters but gives 7 in UTF-8.
std::string Reply(const std::string& status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

TEST(WebGet, StatusHeadersAndBodyOfTheLastResponse) {
    HttpServer server({{"/ok", Reply("200 OK", "X-Info: eins\r\nContent-Type: text/plain\r\n", "Grüezi")},
                       {"/moved", Reply("302 Found", "Location: /ok\r\n", "")},
                       {"/big", Reply("200 OK", "", std::string(5000, 'x'))}});
    struct Row {
        std::string path;
        bool ok;
        long status;
        std::string body;
        std::string info;
    } rows[] = {
        {"/ok", true, 200, "Grüezi", "eins"},
        {"/moved", true, 200, "Grüezi", "eins"},  // followed; the headers are those of the target
        {"/missing", true, 404, "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        const web::Response resp = web::get(server.url(r.path));
        // A true ok says that an answer arrived, not that it was a success: the 404 of /missing is
        // ok too, and callers have to look at status as well.
        EXPECT_EQ(resp.ok, r.ok) << resp.error;
        EXPECT_EQ(resp.status, r.status);
        EXPECT_EQ(resp.body, r.body);
        // The server sends X-Info, so this spelling shows that the lookup ignores case. A reply
        // without the header gives an empty string.
        EXPECT_EQ(resp.header("x-INFO"), r.info);
    }

    web::GetOptions noFollow;
    noFollow.followRedirects = false;
    const web::Response moved = web::get(server.url("/moved"), noFollow);
    EXPECT_EQ(moved.status, 302);
    EXPECT_EQ(moved.header("Location"), "/ok");

    web::GetOptions small;
    // The body has 5000 bytes against a limit of 1000. Going over it fails the whole request and
    // drops what had arrived, so a cut body cannot be taken for a complete one.
    small.maxBody = 1000;
    const web::Response big = web::get(server.url("/big"), small);
    EXPECT_FALSE(big.ok);
    EXPECT_TRUE(big.body.empty());
    EXPECT_FALSE(big.error.empty());
}

TEST(WebGet, ExtraHeadersAreSentButNoneCanSmuggleAnother) {
    HttpServer server({{"/ok", Reply("200 OK", "", "x")}});
    web::GetOptions o;
    // The second entry contains a line break, which would start a header of its own on the wire.
    // The request must still succeed and carry X-Key, so one bad entry does not cost the good
    // ones.
    o.headers = {"X-Key: abc", "X-Bad: 1\r\nX-Injected: 2"};
    ASSERT_TRUE(web::get(server.url("/ok"), o).ok);
    const std::string request = server.lastRequest();
    EXPECT_NE(request.find("X-Key: abc\r\n"), std::string::npos);
    EXPECT_EQ(request.find("X-Injected"), std::string::npos);
}

TEST(WebGet, FailuresGiveNoResponseAndAReason) {
    HttpServer server(std::map<std::string, std::string>{{"/silent", std::string()}});
    web::GetOptions quick;
    quick.timeout = 300ms;
    const web::Response slow = web::get(server.url("/silent"), quick);
    EXPECT_FALSE(slow.ok);
    EXPECT_FALSE(slow.error.empty());

    // libcurl can itself serve schemes such as file and ftp, so web::get has to turn them down;
    // otherwise the first URL could return a local file.
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", ""}) {
        SCOPED_TRACE(url);
        const web::Response r = web::get(url);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
    // A closed port: refused at once.
    const web::Response refused = web::get("http://127.0.0.1:1/", quick);
    EXPECT_FALSE(refused.ok);
}

// A machine without libcurl, or with a library of that name that is not curl, gets a reason to
// log instead of a crash.
TEST(WebGet, ALibraryThatIsMissingOrNotCurlIsRefusedWithAReason) {
    const struct {
        const char* file;
        const char* reason;
    } rows[] = {
        {"libcurl-not-installed.so.4", "cannot load libcurl-not-installed.so.4"},
        {"libz.so.1", "libz.so.1 lacks curl_global_init"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        web::CurlApi api;
        std::string error;
        EXPECT_FALSE(web::loadCurlApi(row.file, api, error));
        // rfind from position 0 can match only at the very start, so this compares a prefix and
        // lets further detail follow the reason. libz does load, and so reaches the search for the
        // curl functions.
        EXPECT_EQ(error.rfind(row.reason, 0), 0u) << error;
        EXPECT_EQ(api.easy_perform, nullptr);
    }
}

TEST(WebGet, UrlEncodeKeepsOnlyUnreservedCharacters) {
    // The letter ü is two bytes in UTF-8 and becomes %C3%BC. A space turns into %20, not into a
    // plus sign.
    EXPECT_EQ(web::urlEncode("Zürich 8000&x=1/~a_b.c-d"), "Z%C3%BCrich%208000%26x%3D1%2F~a_b.c-d");
}

TEST(WebUdp, OneRequestOneReplyAndTimeOut) {
    int boundPort = 0;
    const int s = testenv::bindLoopback(SOCK_DGRAM, boundPort);
    ASSERT_GE(s, 0);
    const auto port = static_cast<std::uint16_t>(boundPort);

    std::string received;
    // The socket is bound before the thread starts, so a request sent before recvfrom is reached
    // waits in the socket and is not lost.
    std::thread server([&] {
        char buf[100];
        sockaddr_in from{};
        socklen_t fl = sizeof from;
        const ssize_t n = ::recvfrom(s, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fl);
        // recvfrom gives -1 on failure, which as a size_t would be a huge length; it is taken as
        // 0.
        received.assign(buf, static_cast<std::size_t>(n > 0 ? n : 0));
        const std::string answer(60, 'r');  // longer than asked for: cut to the maximum
        ::sendto(s, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), fl);
    });
    const web::UdpReply r = web::udpExchange("127.0.0.1", port, "ping", 48, 2000ms);
    // The thread writes received, so it may be read only after the join.
    server.join();
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(received, "ping");
    EXPECT_EQ(r.data, std::string(48, 'r'));

    // Nobody answers now.
    const web::UdpReply none = web::udpExchange("127.0.0.1", port, "ping", 48, 200ms);
    // The socket is still open but no longer read, so the request goes unanswered and the 200 ms
    // run out.
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.data.empty());
    ::close(s);
}
