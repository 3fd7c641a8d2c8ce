#include "platform/net/http_request.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <curl/curl.h>

namespace platform {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers)
        if (SameName(header.name, name)) return header.value;
    return std::nullopt;
}

struct HttpRequest::Impl {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool done = false;
    HttpResponse response;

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
            headers.push_back({Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
        }
        return size * count;
    }

    void Finish(CURLcode code) {
        done = true;
        if (code != CURLE_OK) {
            response.error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
            response.status = 0;
        } else {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        }
        Release();
    }

    void Release() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        if (headerList) curl_slist_free_all(headerList);
        easy = nullptr;
        multi = nullptr;
        headerList = nullptr;
    }
};

HttpRequest::HttpRequest(const std::string& url, HttpRequestOptions options) : impl_(std::make_unique<Impl>()) {
    GlobalInit();
    Impl& d = *impl_;
    d.easy = curl_easy_init();
    d.multi = curl_multi_init();
    if (!d.easy || !d.multi) {
        d.response.error = "the HTTP library could not start a request";
        d.done = true;
        d.Release();
        return;
    }
    curl_easy_setopt(d.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(d.easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(d.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(d.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(d.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caBundle.empty()) curl_easy_setopt(d.easy, CURLOPT_CAINFO, options.caBundle.c_str());
    const long timeoutMs = static_cast<long>(std::max(0.001, options.timeoutSeconds) * 1000.0);
    curl_easy_setopt(d.easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(d.easy, CURLOPT_ERRORBUFFER, d.errorText);
    curl_easy_setopt(d.easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(d.easy, CURLOPT_WRITEDATA, &d);
    curl_easy_setopt(d.easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(d.easy, CURLOPT_HEADERDATA, &d);
    for (const HttpHeader& header : options.headers)
        d.headerList = curl_slist_append(d.headerList, (header.name + ": " + header.value).c_str());
    if (d.headerList) curl_easy_setopt(d.easy, CURLOPT_HTTPHEADER, d.headerList);
    curl_multi_add_handle(d.multi, d.easy);
}

HttpRequest::~HttpRequest() { impl_->Release(); }

bool HttpRequest::Poll() {
    Impl& d = *impl_;
    if (d.done) return true;
    int running = 0;
    const CURLMcode code = curl_multi_perform(d.multi, &running);
    if (code != CURLM_OK) {
        d.done = true;
        d.response.error = curl_multi_strerror(code);
        d.Release();
        return true;
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(d.multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == d.easy) {
            d.Finish(message->data.result);
            return true;
        }
    }
    return false;
}

bool HttpRequest::IsDone() const { return impl_->done; }

const HttpResponse& HttpRequest::Response() const { return impl_->response; }

} // namespace platform
