#pragma once
// libcurl loaded on the first web request rather than at program start: it pulls in some
// twenty-five libraries (TLS, Kerberos, LDAP, SSH, ...) that a start without a web request never
// needs. Only the functions Http.cpp calls are looked up.
#include <curl/curl.h>

#include <string>

namespace web {

struct CurlApi {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
};

// Opens the given library file and looks up every function of CurlApi; on failure says why
// (for the log).
bool loadCurlApi(const char* file, CurlApi& api, std::string& error);

// The system's libcurl, opened and initialised once for the whole program; nullptr (with the
// reason in error) when it cannot be loaded.
const CurlApi* curlApi(std::string& error);

}  // namespace web
