// The HTTPS GET against a real server on this machine.
#include <gtest/gtest.h>

#include <string>

#include "platform/net/curl_library.h"
#include "platform/net/http_request.h"
#include "support/https_test_server.h"

namespace {

using platform::HttpRequest;
using platform::HttpRequestOptions;
using test_support::HttpsTestServer;

// The test server's certificate is accepted only through its own CA bundle, so requests meant to
// succeed need these options. The timeout bounds how long a silent server can hold up a test.
HttpRequestOptions Trusting(const HttpsTestServer& server, double timeout = 5.0) {
    HttpRequestOptions options;
    options.caBundle = server.CaBundle().string();
    options.timeoutSeconds = timeout;
    return options;
}

// Polls without sleeping until the request reports its end. The returned reference belongs to the
// request, so the request must outlive it.
const platform::HttpResponse& RunToEnd(HttpRequest& request) {
    while (!request.Poll()) {
    }
    return request.Response();
}

TEST(HttpRequest, AnAnswerBringsStatusHeadersAndBodyAndTheRequestCarriesItsHeaders) {
    // A 404 is still a complete answer: the status and body are filled in and the error text stays
    // empty.
    HttpsTestServer server([](const auto&) { return HttpsTestServer::Reply(404, "{\"missing\":true}"); });
    HttpRequestOptions options;
    options.headers = {{"Authorization", "Bearer abc.def"}};
    options.caBundle = server.CaBundle().string();
    HttpRequest request(server.BaseAddress() + "/a/b?x=1", options);
    const platform::HttpResponse& response = RunToEnd(request);
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "{\"missing\":true}");
    // The JSON body is 16 bytes long. HTTP header names ignore case, so asking in lower case has
    // to work.
    EXPECT_EQ(response.Header("content-length").value_or(""), "16");
    EXPECT_FALSE(response.Header("X-None").has_value());
    // Guards the indexing below, and shows that one request object sends exactly one request.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].target, "/a/b?x=1");
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), "Bearer abc.def");
}

TEST(HttpRequest, ABodyWithoutLengthEndsWithTheConnection) {
    // The last argument leaves out Content-Length, so only the closing connection tells the client
    // that the body is complete.
    HttpsTestServer server([](const auto&) { return HttpsTestServer::Reply(200, "until the end", false); });
    HttpRequest request(server.BaseAddress() + "/", Trusting(server));
    const platform::HttpResponse& response = RunToEnd(request);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "until the end");
    EXPECT_FALSE(response.Header("Content-Length").has_value());
}

TEST(HttpRequest, FailuresEndWithAnErrorTextAndNoStatus) {
    HttpsTestServer server([](const auto&) { return HttpsTestServer::Silent(); });
    struct Case {
        const char* what;
        std::string url;
        // Empty options carry no CA bundle. The silent server case does get one, so that it ends
        // on its half-second timeout and not on the certificate.
        HttpRequestOptions options;
    } cases[] = {
        // A certificate nobody vouches for is refused: the system store does not know it.
        {"untrusted certificate", server.BaseAddress() + "/", {}},
        {"silent server", server.BaseAddress() + "/", Trusting(server, 0.5)},
        {"nothing listening", "https://127.0.0.1:" + std::to_string(HttpsTestServer::UnusedPort()) + "/", {}},
        {"not http", "file:///etc/hostname", {}},
    };
    for (Case& c : cases) {
        HttpRequest request(c.url, c.options);
        const platform::HttpResponse& response = RunToEnd(request);
        EXPECT_NE(response.error, "") << c.what;
        // Zero stands for "no answer", as no real HTTP status has that value.
        EXPECT_EQ(response.status, 0) << c.what;
        EXPECT_EQ(response.body, "") << c.what;
        EXPECT_TRUE(request.IsDone()) << c.what;
    }
}

TEST(HttpRequest, TheLibraryIsHeldWhileRequestsRunAndLoadsAgainForTheNext) {
    HttpsTestServer server([](const auto&) { return HttpsTestServer::Reply(200, "ok"); });
    // The second round shows that the library can be loaded again after the first round let it go.
    for (int round = 0; round < 2; ++round) {
        // Held by pointer so that it can be destroyed while the second request is still alive.
        auto first = std::make_unique<HttpRequest>(server.BaseAddress() + "/1", Trusting(server));
        HttpRequest second(server.BaseAddress() + "/2", Trusting(server));
        EXPECT_TRUE(platform::net::CurlLibrary::Loaded()) << round;
        EXPECT_EQ(RunToEnd(*first).body, "ok") << round;
        first.reset();
        EXPECT_TRUE(platform::net::CurlLibrary::Loaded()) << "the second still runs, round " << round;
        EXPECT_EQ(RunToEnd(second).body, "ok") << round;
        // The second request object still exists here, so its hold on the library ends with the
        // exchange and not with the destructor.
        EXPECT_FALSE(platform::net::CurlLibrary::Loaded()) << "let go once the last one ended, round " << round;
    }
}

// After the test above: once a request has been dropped the library stays loaded for the run,
// since a name lookup of the dropped exchange may still run inside it.
TEST(HttpRequest, ARequestDroppedWhileRunningLeavesAtOnceAndKeepsTheLibraryUnderIt) {
    HttpsTestServer server([](const auto&) { return HttpsTestServer::Silent(); });
    auto request = std::make_unique<HttpRequest>(server.BaseAddress() + "/", Trusting(server));
    // The server never answers and the timeout is five seconds, so the request is expected to be
    // still running after these polls.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(request->Poll());
    request.reset();
    EXPECT_TRUE(platform::net::CurlLibrary::Loaded());
}

// Escaping works on bytes, not characters: the two UTF-8 bytes C3 A9 become %C3%A9. A slash is
// escaped too, so this suits a single part of an address and not a whole one.
TEST(UrlEscape, OnlyUnreservedCharactersStay) {
    const std::pair<const char*, const char*> cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"x?y#z/", "x%3Fy%23z%2F"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(platform::UrlEscape(in), out) << in;
}

} // namespace
