#pragma once
// Web requests over libcurl (loaded on the first request): a GET with time-outs that gives the
// status, the headers and the body.
// Only http and https are spoken (redirects too; an https request never follows a redirect to
// plain http); certificates and host names are always verified. No shell, no temporary files.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

struct GetOptions {
    std::chrono::milliseconds timeout{15000};         // the whole transfer
    std::chrono::milliseconds connectTimeout{10000};
    bool followRedirects = true;
    int maxRedirects = 5;
    std::size_t maxBody = std::size_t(64) << 20;      // a longer body fails the request
    std::vector<std::string> headers;                 // extra request headers, "Name: value"
    std::string userAgent = "Orvel RUDUD";
};

struct Response {
    bool ok = false;        // a complete response arrived (any status)
    long status = 0;        // HTTP status of the last response
    std::vector<std::pair<std::string, std::string>> headers;  // of the last response, in order
    std::string body;
    std::string error;      // why no response came (English, for the log)

    // The first header of that name, compared without regard to case; "" when missing.
    std::string header(std::string_view name) const;
};

Response get(const std::string& url, const GetOptions& options = {});

// Percent-encodes a text for a query value (RFC 3986 unreserved characters stay).
std::string urlEncode(std::string_view text);

}  // namespace web
