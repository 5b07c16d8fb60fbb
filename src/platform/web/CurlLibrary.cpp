/*
 * Looks up libcurl's functions at run time and shares one table of pointers to them across the
 * program.
 */
#include "platform/web/CurlLibrary.h"

#include <mutex>
#include <stdexcept>

#include "platform/os/SharedLibrary.h"

namespace web {
namespace {

// Fn is deduced from the field, so the symbol is cast to exactly that field's type.
template <typename Fn>
void Find(const char* file, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(os::librarySymbol(file, name));
}

}  // namespace

bool loadCurlApi(const char* file, CurlApi& api, std::string& error) {
    // Filled locally first, so a failed lookup leaves the caller's api untouched.
    CurlApi found;
    try {
        Find(file, "curl_global_init", found.global_init);
        Find(file, "curl_easy_init", found.easy_init);
        Find(file, "curl_easy_setopt", found.easy_setopt);
        Find(file, "curl_easy_perform", found.easy_perform);
        Find(file, "curl_easy_getinfo", found.easy_getinfo);
        Find(file, "curl_easy_strerror", found.easy_strerror);
        Find(file, "curl_easy_cleanup", found.easy_cleanup);
        Find(file, "curl_slist_append", found.slist_append);
        Find(file, "curl_slist_free_all", found.slist_free_all);
    } catch (const std::runtime_error& e) {
        error = e.what();
        return false;
    }
    api = found;
    return true;
}

const CurlApi* curlApi(std::string& error) {
    static std::once_flag once;
    static CurlApi api;
    static bool loaded = false;
    static std::string why;
    // The first caller loads while others wait. A failure is remembered too: later calls get the
    // same reason and no new attempt.
    std::call_once(once, [] {
        loaded = loadCurlApi("libcurl.so.4", api, why);
        // Global initialisation belongs before any other curl call, so the table is not handed out
        // until it has succeeded.
        if (loaded && api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            loaded = false;
            why = "libcurl could not be initialised";
        }
    });
    if (!loaded) error = why;
    return loaded ? &api : nullptr;
}

}  // namespace web
