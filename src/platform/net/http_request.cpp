/*
 * Runs one HTTP GET in small steps. The constructor prepares a curl easy handle inside a multi
 * handle, and the caller then repeats Poll() until it returns true, while the callbacks collect
 * headers and body into the response. A failure ends the request too, with its reason in
 * response.error. Impl::Release() gives back the handles and the hold on the library, as soon as
 * the transfer ends or at the latest in the destructor.
 */
#include "platform/net/http_request.h"

#include <algorithm>
#include <cctype>

#include "platform/net/curl_library.h"

namespace platform {

namespace {

// Ignores case, so "content-type" finds "Content-Type". The casts matter because tolower is
// undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return std::string(text.substr(first, last - first));
}

} // namespace

// The first match wins when a header is repeated; nullopt means absent, which differs from present
// but empty.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers)
        if (SameName(header.name, name)) return header.value;
    return std::nullopt;
}

// Curl holds the address of this object for its callbacks and error buffer, so it must not move
// while the transfer lives; a heap allocation keeps it in place.
struct HttpRequest::Impl {
    const net::CurlLibrary* curl = nullptr;  // held from the start to Release()
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool done = false;
    HttpResponse response;

    // Called once per chunk, so the body is appended. Returning any other count than the one
    // received makes curl abort the transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        static_cast<Impl*>(self)->response.body.append(data, size * count);
        return size * count;
    }
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& headers = static_cast<Impl*>(self)->response.headers;
        const std::string_view line(data, size * count);
        // A new status line starts another answer (an interim 100, say): keep the last one's.
        if (line.rfind("HTTP/", 0) == 0) {
            headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon only: "Host: a:80" gives "Host" and "a:80". Trim also
            // drops the line ending; the blank line closing the headers has no colon and is
            // skipped.
            headers.push_back({Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
        }
        return size * count;
    }

    void Finish(CURLcode code) {
        // Set before Release(), which would otherwise treat the transfer as dropped and keep the
        // library loaded.
        done = true;
        if (code != CURLE_OK) {
            // The buffer holds curl's detailed message when there is one; the generic text for the
            // code is the fallback.
            response.error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl->easyStrerror(code));
            response.status = 0;
        } else {
            curl->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        }
        Release();
    }

    void Release() {
        // A null curl means nothing is held, so the destructor can call this again after Finish().
        if (!curl) return;
        if (!done && easy) {
            // Dropped mid-exchange (the game quitting while offline): a name lookup still
            // running would hold the cleanup for its whole timeout. It is left to finish on its
            // own thread, so the library must stay loaded under it.
            curl->easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
            net::CurlLibrary::KeepLoaded();
        }
        // The easy handle leaves the multi handle before either is destroyed, and the header list
        // is freed after the easy handle that refers to it.
        if (multi && easy) curl->multiRemoveHandle(multi, easy);
        if (easy) curl->easyCleanup(easy);
        if (multi) curl->multiCleanup(multi);
        if (headerList) curl->slistFreeAll(headerList);
        easy = nullptr;
        multi = nullptr;
        headerList = nullptr;
        curl = nullptr;
        // Comes last because the calls above run code inside the library, which this may unload.
        net::CurlLibrary::Release();
    }
};

HttpRequest::HttpRequest(const std::string& url, HttpRequestOptions options) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    std::string whyNot;
    d.curl = net::CurlLibrary::Acquire(whyNot);
    if (!d.curl) {
        d.response.error = "the HTTP library could not be loaded: " + whyNot;
        d.done = true;
        return;
    }
    const net::CurlLibrary& curl = *d.curl;
    d.easy = curl.easyInit();
    d.multi = curl.multiInit();
    if (!d.easy || !d.multi) {
        d.response.error = "the HTTP library could not start a request";
        d.done = true;
        d.Release();
        return;
    }
    curl.easySetopt(d.easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(d.easy, CURLOPT_HTTPGET, 1L);
    curl.easySetopt(d.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(d.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(d.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caBundle.empty()) curl.easySetopt(d.easy, CURLOPT_CAINFO, options.caBundle.c_str());
    // Curl reads a timeout of 0 as no limit, so the floor is 1 ms: 2.5 s gives 2500, while 0 or a
    // negative value gives 1.
    const long timeoutMs = static_cast<long>(std::max(0.001, options.timeoutSeconds) * 1000.0);
    curl.easySetopt(d.easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl.easySetopt(d.easy, CURLOPT_ERRORBUFFER, d.errorText);
    curl.easySetopt(d.easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl.easySetopt(d.easy, CURLOPT_WRITEDATA, &d);
    curl.easySetopt(d.easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl.easySetopt(d.easy, CURLOPT_HEADERDATA, &d);
    for (const HttpHeader& header : options.headers)
        d.headerList = curl.slistAppend(d.headerList, (header.name + ": " + header.value).c_str());
    if (d.headerList) curl.easySetopt(d.easy, CURLOPT_HTTPHEADER, d.headerList);
    // Only registers the transfer; it advances when Poll() calls multiPerform.
    curl.multiAddHandle(d.multi, d.easy);
}

HttpRequest::~HttpRequest() { impl_->Release(); }

bool HttpRequest::Poll() {
    Impl& d = *impl_;
    // Keeps later calls harmless, since the handles are already released by then.
    if (d.done) return true;
    int running = 0;
    const CURLMcode code = d.curl->multiPerform(d.multi, &running);
    if (code != CURLM_OK) {
        d.done = true;
        // The text is fetched before Release(), which clears d.curl.
        d.response.error = d.curl->multiStrerror(code);
        d.Release();
        return true;
    }
    int left = 0;
    while (CURLMsg* message = d.curl->multiInfoRead(d.multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == d.easy) {
            // Finish() destroys the handles and with them the message, so the loop must not go
            // round again.
            d.Finish(message->data.result);
            return true;
        }
    }
    return false;
}

bool HttpRequest::IsDone() const { return impl_->done; }

const HttpResponse& HttpRequest::Response() const { return impl_->response; }

} // namespace platform
