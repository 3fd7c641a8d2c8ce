#include "support/https_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <random>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace test_support {

namespace {

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension is freed here; -1 appends it after those already present.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("test certificate: bad extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A self-signed certificate for 127.0.0.1, written as PEM beside its key.
SSL_CTX* MakeContext(const std::filesystem::path& certFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("test certificate: no key");
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    // The mask keeps the random serial number within 31 bits and so never negative.
    ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::random_device{}() & 0x7fffffff));
    // Valid from an hour ago until a day from now, so a small clock difference does not make it
    // look not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Clients match an IP address against this entry. All extensions must be added before
    // X509_sign, since the signature covers them.
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    if (!X509_sign(cert, key, EVP_sha256())) throw std::runtime_error("test certificate: signing failed");

    FILE* out = std::fopen(certFile.c_str(), "w");
    if (!out) throw std::runtime_error("test certificate: cannot write " + certFile.string());
    // Only the certificate goes into the file, for clients to use as their CA; the key stays in
    // memory in the SSL context.
    PEM_write_X509(out, cert);
    std::fclose(out);

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, cert);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds its own references to the certificate and key, so these two can be
    // released.
    X509_free(cert);
    EVP_PKEY_free(key);
    return context;
}

// SSL_free does not close a descriptor set with SSL_set_fd, so the socket is closed separately,
// after the TLS shutdown that still needs it. A null ssl is allowed.
void CloseConnection(int fd, SSL* ssl) {
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ::close(fd);
}

} // namespace

// Names are compared without regard to case and the first match wins. An absent header and an
// empty one both give an empty string.
std::string ReceivedRequest::Header(const std::string& name) const {
    auto lower = [](std::string s) {
        // The unsigned char parameter matters: std::tolower is undefined for negative values other
        // than EOF.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    for (const auto& [key, value] : headers)
        if (lower(key) == lower(name)) return value;
    return "";
}

HttpsTestServer::HttpsTestServer(Handler handler) : handler_(std::move(handler)) {
    static std::mt19937_64 names{std::random_device{}()};
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test
    folder_ = std::filesystem::temp_directory_path() / ("corvane-https-" + std::to_string(names()));
    std::filesystem::create_directories(folder_);
    caFile_ = folder_ / "server.pem";
    context_ = MakeContext(caFile_);

    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers can run side by side; getsockname below
    // finds out which one it was.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because Run uses the listener and context set up above. A client that connects
    // before the thread is running waits in the listen queue.
    thread_ = std::thread([this] { Run(); });
}

HttpsTestServer::~HttpsTestServer() {
    // The thread must be joined before anything it uses is released. Run notices the flag within
    // about 20 ms when idle, or after the connection it is serving.
    stopping_ = true;
    thread_.join();
    for (auto& [fd, ssl] : held_) CloseConnection(fd, static_cast<SSL*>(ssl));
    ::close(listener_);
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
    std::error_code ignored;
    // The error_code overload does not report failures by throwing, which matters in a destructor.
    std::filesystem::remove_all(folder_, ignored);
}

std::vector<ReceivedRequest> HttpsTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Without a Content-Length the client must take the closing of the connection as the end of the
// body. With one, a body of "{}" is announced as length 2.
ServerAnswer HttpsTestServer::Reply(int status, const std::string& body, bool withContentLength) {
    std::string raw = "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (withContentLength) raw += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return {false, raw + "\r\n" + body};
}

// The socket is bound to learn a free port but never listens, and is closed again, so connecting
// to that port is refused unless something else has taken it since.
int HttpsTestServer::UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

void HttpsTestServer::Run() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The short timeout brings the loop back to the stopping_ check even when no client
        // connects.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client >= 0) Serve(client);
    }
}

void HttpsTestServer::Serve(int client) {
    // Limits each wait for data to two seconds, so a client that goes quiet does not hold up this
    // single thread and the destructor's join.
    timeval limit{2, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) != 1) {
        CloseConnection(client, ssl);
        return;
    }
    std::string raw;
    char buffer[4096];
    // Reads until the blank line that ends the headers, the peer stops, or 64 KiB have arrived. A
    // request body is not waited for.
    while (raw.find("\r\n\r\n") == std::string::npos && raw.size() < 65536) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) break;
        raw.append(buffer, static_cast<std::size_t>(n));
    }
    ReceivedRequest request;
    request.raw = raw.substr(0, raw.find("\r\n\r\n"));
    std::size_t lineEnd = request.raw.find("\r\n");
    const std::string first = request.raw.substr(0, lineEnd);
    const std::size_t space = first.find(' ');
    request.method = first.substr(0, space);
    // The target lies between the first and last space: in "GET /a HTTP/1.1" these are at 3 and 6,
    // so 6 - 3 - 1 = 2 characters, "/a".
    request.target = first.substr(space + 1, first.rfind(' ') - space - 1);
    while (lineEnd != std::string::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = request.raw.find("\r\n", start);
        const std::string line = request.raw.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        // Skipping is fine here because lineEnd has already moved on to the next line.
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        // Drops leading spaces; for a value made only of spaces the search gives npos and the
        // whole value is erased.
        value.erase(0, value.find_first_not_of(' '));
        request.headers.emplace_back(line.substr(0, colon), value);
    }
    {
        // Recorded before the handler runs, so a test that has its answer will find the request.
        // The lock ends with this block, so a handler may call Requests() without deadlock.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    const ServerAnswer answer = handler_(request);
    if (answer.silent) {
        // Left open and unanswered, so the client waits until its own timeout; the destructor
        // closes it.
        held_.emplace_back(client, ssl);
        return;
    }
    std::size_t sent = 0;
    while (sent < answer.raw.size()) {
        // SSL_write may take only part of the data, so the loop resumes at sent and gives up when
        // the client is gone.
        const int n = SSL_write(ssl, answer.raw.data() + sent, static_cast<int>(answer.raw.size() - sent));
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    CloseConnection(client, ssl);
}

} // namespace test_support
