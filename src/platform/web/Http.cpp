/*
 * Fetches an http or https address with one blocking libcurl call, and percent-encodes text for
 * queries. get checks the scheme, obtains the table of libcurl functions, sets up a handle and
 * runs it; while easy_perform runs, libcurl passes what arrives to OnBody and OnHeader, which fill
 * get's Response through the shared Transfer. The handle and the request header list belong to
 * unique_ptrs, so an early return releases them too. Failures come back as text in error, with ok
 * left false.
 */
#include "platform/web/Http.h"

#include <cctype>
#include <memory>

#include "platform/web/CurlLibrary.h"

namespace web {
namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// The result is a view into the same characters, so it must be copied before the buffer goes. The
// back also loses CR and LF, since libcurl hands over header lines with their line ending.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

struct Transfer {
    Response* response;
    std::size_t maxBody;
    bool tooLong = false;
};

// A return value short of n makes libcurl fail the transfer. A body of exactly maxBody bytes still
// passes: with a limit of 10 and 8 bytes stored, a chunk of 2 is appended and one of 3 sets
// tooLong.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->response->body.size() + n > t->maxBody) {
        t->tooLong = true;
        return 0;  // aborts the transfer
    }
    t->response->body.append(data, n);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    // Every response of a redirect chain starts with its status line: keep the last one's headers.
    if (StartsWithNoCase(line, "HTTP/")) {
        t->response->headers.clear();
        return n;
    }
    const std::size_t colon = line.find(':');
    // The blank line that ends the headers has no colon and is skipped. Only the first colon
    // splits, so a value such as "a:b" stays whole.
    if (colon != std::string_view::npos)
        t->response->headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                          std::string(Trim(line.substr(colon + 1))));
    return n;
}

struct CurlDeleter {
    const CurlApi* api;
    void operator()(CURL* c) const { api->easy_cleanup(c); }
};
struct ListDeleter {
    const CurlApi* api;
    void operator()(curl_slist* l) const { api->slist_free_all(l); }
};

}  // namespace

std::string Response::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualNoCase(key, name)) return value;
    return {};
}

Response get(const std::string& url, const GetOptions& options) {
    Response response;
    const bool https = StartsWithNoCase(url, "https://");
    if (!https && !StartsWithNoCase(url, "http://")) {
        response.error = "only http and https addresses are fetched";
        return response;
    }
    const CurlApi* api = curlApi(response.error);
    if (!api) return response;
    std::unique_ptr<CURL, CurlDeleter> curl(api->easy_init(), CurlDeleter{api});
    if (!curl) {
        response.error = "curl could not be initialised";
        return response;
    }
    CURL* c = curl.get();
    Transfer transfer{&response, options.maxBody};
    char errorText[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, ListDeleter> headers(nullptr, ListDeleter{api});
    for (const std::string& h : options.headers) {
        // A line break inside a header would smuggle further headers into the request.
        if (h.find_first_of("\r\n") != std::string::npos) continue;
        curl_slist* next = api->slist_append(headers.get(), h.c_str());
        if (!next) continue;
        // From the second header on, slist_append returns the head it was given, so reset without
        // release would free the list just extended.
        headers.release();
        headers.reset(next);
    }

    api->easy_setopt(c, CURLOPT_URL, url.c_str());
    api->easy_setopt(c, CURLOPT_HTTPGET, 1L);
    api->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    api->easy_setopt(c, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
    api->easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
    api->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    api->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    api->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    api->easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    api->easy_setopt(c, CURLOPT_USERAGENT, options.userAgent.c_str());
    api->easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    api->easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    api->easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    api->easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    api->easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    // libcurl keeps the pointer and does not copy the list, so the list has to live until
    // easy_perform returns.
    if (headers) api->easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    const CURLcode rc = api->easy_perform(c);
    if (rc != CURLE_OK) {
        // tooLong is asked first, because libcurl's own text would only speak of a failed write.
        response.error = transfer.tooLong ? "the body is longer than allowed"
                                          : (errorText[0] ? std::string(errorText) : api->easy_strerror(rc));
        response.body.clear();
        return response;
    }
    // A 404 also gets here and gives ok true with status 404; ok speaks of the transfer alone.
    api->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.ok = true;
    return response;
}

std::string urlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 0x80 up stay valid for isalnum and as an index into hex. A
    // space (0x20) gives "%20", the byte 0xC3 gives "%C3".
    for (unsigned char ch : text) {
        if (std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 0x0F];
        }
    }
    return out;
}

}  // namespace web
