/*
 * Opens libcurl with dlopen on the first Acquire(), resolves its entry points into one table of
 * function pointers and hands that same table to each holder. A count of holders, guarded by a
 * mutex, decides when the last Release() runs curl's global cleanup and closes the handle, after
 * which a later Acquire() loads it afresh. KeepLoaded() turns that unloading off for the rest of
 * the run.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace platform::net {

namespace {

// The soname of libcurl's ABI since 7.16.
constexpr const char* kLibrary = "libcurl.so.4";

// A non-null handle means loaded and initialised; api and globalCleanup are usable only then.
struct LibraryState {
    std::mutex mutex;
    void* handle = nullptr;
    int holders = 0;
    bool kept = false;
    CurlLibrary api;
    void (*globalCleanup)() = nullptr;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

template <class F>
bool Bind(void* handle, const char* name, F& into, std::string& whyNot) {
    into = reinterpret_cast<F>(::dlsym(handle, name));
    if (!into) whyNot = std::string(kLibrary) + " has no " + name;
    return into != nullptr;
}

bool BindAll(void* handle, CurlLibrary& api, void (*&cleanup)(), CURLcode (*&init)(long), std::string& whyNot) {
    // The chain stops at the first missing symbol, so whyNot names that one.
    return Bind(handle, "curl_global_init", init, whyNot) && Bind(handle, "curl_global_cleanup", cleanup, whyNot) &&
           Bind(handle, "curl_easy_init", api.easyInit, whyNot) && Bind(handle, "curl_easy_setopt", api.easySetopt, whyNot) &&
           Bind(handle, "curl_easy_getinfo", api.easyGetinfo, whyNot) &&
           Bind(handle, "curl_easy_cleanup", api.easyCleanup, whyNot) &&
           Bind(handle, "curl_easy_strerror", api.easyStrerror, whyNot) &&
           Bind(handle, "curl_multi_init", api.multiInit, whyNot) &&
           Bind(handle, "curl_multi_add_handle", api.multiAddHandle, whyNot) &&
           Bind(handle, "curl_multi_remove_handle", api.multiRemoveHandle, whyNot) &&
           Bind(handle, "curl_multi_cleanup", api.multiCleanup, whyNot) &&
           Bind(handle, "curl_multi_perform", api.multiPerform, whyNot) &&
           Bind(handle, "curl_multi_info_read", api.multiInfoRead, whyNot) &&
           Bind(handle, "curl_multi_strerror", api.multiStrerror, whyNot) &&
           Bind(handle, "curl_slist_append", api.slistAppend, whyNot) &&
           Bind(handle, "curl_slist_free_all", api.slistFreeAll, whyNot);
}

} // namespace

const CurlLibrary* CurlLibrary::Acquire(std::string& whyNot) {
    LibraryState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.handle) {
        // RTLD_NOW resolves undefined functions here, so a broken install fails at load and not in
        // the middle of a request.
        void* handle = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = ::dlerror();
            whyNot = error ? error : std::string("cannot load ") + kLibrary;
            return nullptr;
        }
        // Filled in locals and stored only once init succeeds, so a failed attempt leaves the
        // state unloaded and the next call tries again.
        CurlLibrary api;
        void (*cleanup)() = nullptr;
        CURLcode (*init)(long) = nullptr;
        if (!BindAll(handle, api, cleanup, init, whyNot)) {
            ::dlclose(handle);
            return nullptr;
        }
        if (init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            whyNot = std::string(kLibrary) + " did not initialise";
            ::dlclose(handle);
            return nullptr;
        }
        state.handle = handle;
        state.api = api;
        state.globalCleanup = cleanup;
    }
    ++state.holders;
    return &state.api;
}

void CurlLibrary::Release() {
    LibraryState& state = State();
    std::lock_guard lock(state.mutex);
    // With two holders the first call goes from 2 to 1 and returns; the second reaches 0 and
    // unloads, unless kept is set. The zero test stops a surplus call from driving the count
    // negative.
    if (state.holders == 0 || --state.holders > 0 || state.kept) return;
    // This pointer leads into the library, so it has to be called before dlclose.
    state.globalCleanup();
    ::dlclose(state.handle);
    state.handle = nullptr;
    state.api = {};
    state.globalCleanup = nullptr;
}

void CurlLibrary::KeepLoaded() {
    LibraryState& state = State();
    std::lock_guard lock(state.mutex);
    state.kept = true;
}

bool CurlLibrary::Loaded() {
    LibraryState& state = State();
    std::lock_guard lock(state.mutex);
    return state.handle != nullptr;
}

} // namespace platform::net
