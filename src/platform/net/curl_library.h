#pragma once
// libcurl, loaded while a request needs it. Linked for the whole run, it and the TLS libraries
// under it hold ~8 MB resident from the first frame to the last; the game makes one request at
// boot, so the library is loaded when a request starts and let go after the last one ends.
#include <string>

#include <curl/curl.h>

namespace platform::net {

struct CurlLibrary {
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    const char* (*multiStrerror)(CURLMcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;

    // The library, loaded and initialised by the first holder; null with the reason when it
    // cannot be had. Each successful call is matched by one Release().
    static const CurlLibrary* Acquire(std::string& whyNot);
    // After the last holder lets go the library is cleaned up and unloaded.
    static void Release();
    // Keeps the library loaded to the end of the run: a request dropped mid-exchange may leave
    // a name lookup running on a thread inside it.
    static void KeepLoaded();
    // Whether the library is loaded now.
    static bool Loaded();
};

} // namespace platform::net
