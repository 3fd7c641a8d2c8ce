#pragma once
// A real HTTPS server on 127.0.0.1 for tests, on a thread of its own, with a self-signed
// certificate made when it starts. Clients trust it through CaBundle().
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

struct ReceivedRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string raw;     // everything up to the blank line

    std::string Header(const std::string& name) const;
};

struct ServerAnswer {
    bool silent = false;  // keep the connection open and never answer
    std::string raw;      // the bytes sent back, then the connection closes
};

class HttpsTestServer {
public:
    using Handler = std::function<ServerAnswer(const ReceivedRequest&)>;

    explicit HttpsTestServer(Handler handler);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int Port() const { return port_; }
    std::string BaseAddress() const { return "https://127.0.0.1:" + std::to_string(port_); }
    // The server's certificate as a PEM file.
    const std::filesystem::path& CaBundle() const { return caFile_; }
    std::vector<ReceivedRequest> Requests() const;

    // A complete answer; without Content-Length the body ends with the connection.
    static ServerAnswer Reply(int status, const std::string& body, bool withContentLength = true);
    static ServerAnswer Silent() { return {true, {}}; }

    // A port on 127.0.0.1 where nothing listens.
    static int UnusedPort();

private:
    void Run();
    void Serve(int client);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::filesystem::path folder_;
    std::filesystem::path caFile_;
    void* context_ = nullptr;  // SSL_CTX
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
    std::vector<std::pair<int, void*>> held_;  // silent connections with their SSL
    std::thread thread_;
};

} // namespace test_support
