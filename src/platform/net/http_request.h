#pragma once
// One HTTP(S) GET that runs while the caller polls it, so a frame never waits on the network.
// Certificates are always verified; a CA bundle file may replace the system's trust store.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequestOptions {
    std::vector<HttpHeader> headers;
    double timeoutSeconds = 5.0;  // the whole exchange, connection included
    std::string caBundle;         // a PEM file to trust instead of the system's; empty: the system's
};

struct HttpResponse {
    long status = 0;     // 0 when no answer came
    std::string error;   // empty unless the exchange failed (no connection, timeout, bad certificate)
    std::vector<HttpHeader> headers;  // in the order received, of the final answer
    std::string body;

    // The first header of that name, case-insensitively.
    std::optional<std::string> Header(std::string_view name) const;
};

class HttpRequest {
public:
    // Starts at once; a URL the library refuses ends the request with an error at the first poll.
    HttpRequest(const std::string& url, HttpRequestOptions options = {});
    // Drops the exchange if it still runs; never waits.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Moves the exchange on without blocking; true once it has ended (then it stays ended).
    bool Poll();
    bool IsDone() const;
    // Valid once done.
    const HttpResponse& Response() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Percent-encodes everything but the unreserved characters (letters, digits, "-._~").
std::string UrlEscape(std::string_view value);

} // namespace platform
