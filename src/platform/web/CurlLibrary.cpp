#include "platform/web/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace web {
namespace {

template <typename Fn>
bool Find(void* handle, const char* name, Fn& fn, std::string& error) {
    void* symbol = dlsym(handle, name);
    if (!symbol) {
        error = "libcurl lacks ";
        error += name;
        return false;
    }
    fn = reinterpret_cast<Fn>(symbol);
    return true;
}

}  // namespace

bool loadCurlApi(const char* file, CurlApi& api, std::string& error) {
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = std::string("cannot load ") + file + (why ? std::string(": ") + why : std::string());
        return false;
    }
    CurlApi found;
    const bool all = Find(handle, "curl_global_init", found.global_init, error) &&
                     Find(handle, "curl_easy_init", found.easy_init, error) &&
                     Find(handle, "curl_easy_setopt", found.easy_setopt, error) &&
                     Find(handle, "curl_easy_perform", found.easy_perform, error) &&
                     Find(handle, "curl_easy_getinfo", found.easy_getinfo, error) &&
                     Find(handle, "curl_easy_strerror", found.easy_strerror, error) &&
                     Find(handle, "curl_easy_cleanup", found.easy_cleanup, error) &&
                     Find(handle, "curl_slist_append", found.slist_append, error) &&
                     Find(handle, "curl_slist_free_all", found.slist_free_all, error);
    if (!all) {
        dlclose(handle);
        return false;
    }
    api = found;
    return true;  // stays open for the rest of the program: its functions are in use
}

const CurlApi* curlApi(std::string& error) {
    static std::once_flag once;
    static CurlApi api;
    static bool loaded = false;
    static std::string why;
    std::call_once(once, [] {
        loaded = loadCurlApi("libcurl.so.4", api, why);
        if (loaded && api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            loaded = false;
            why = "libcurl could not be initialised";
        }
    });
    if (!loaded) error = why;
    return loaded ? &api : nullptr;
}

}  // namespace web
