#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "base/Files.h"
#include "server/rest/BackendServer.h"
#include "support/RestPlayer.h"
#include "support/SelfSigned.h"
#include "support/TempFolder.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

/// A TCP connection to the backend that sends and reads raw bytes, each step bounded in time.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot connect to the backend");
    }
    ~RawConnection() { close(_socket); }
    RawConnection(const RawConnection&) = delete;

    /// False once the backend has closed the connection.
    bool Send(std::string_view bytes) {
        return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Everything until the backend closes the connection, or until `wait` passes.
    std::string ReadAll(std::chrono::milliseconds wait = 5s) {
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        char buffer[4096];
        while (Readable(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()))) {
            const ssize_t got = recv(_socket, buffer, sizeof buffer, 0);
            if (got <= 0) return answer;
            answer.append(buffer, static_cast<size_t>(got));
        }
        return answer + "(still open)";
    }

private:
    bool Readable(std::chrono::milliseconds wait) const {
        pollfd one{.fd = _socket, .events = POLLIN, .revents = 0};
        return wait > 0ms && poll(&one, 1, static_cast<int>(wait.count())) > 0;
    }

    int _socket;
};

class HostileClient : public testing::Test {
protected:
    static constexpr ConnectionLimits Limits{.requestTime = 1s, .answerTime = 1s, .headBytes = 8192, .headers = 40};

    TempFolder folder;
    ManualClock clock{DateTime::FromParts(2030, 1, 2, 12)};
    BackendServer backend{RestApiOptions{folder.Path()}, HttpHostOptions{.limits = Limits}, clock};

    std::string Request(const std::string& head) {
        RawConnection connection(backend.Port());
        connection.Send(head);
        return connection.ReadAll();
    }
};

TEST_F(HostileClient, ManyRangesAreRefusedAndOneIsIgnored) {
    const std::string get = "GET /api/new/spare_part_prices HTTP/1.1\r\nHost: here\r\n";
    const std::string whole = Request(get + "\r\n");
    ASSERT_THAT(whole, testing::StartsWith("HTTP/1.1 200"));

    std::string ranges = "Range: bytes=0-";
    for (int i = 0; i < 1000; ++i) ranges += ",0-";
    const std::string many = Request(get + ranges + "\r\n\r\n");
    EXPECT_THAT(many, testing::StartsWith("HTTP/1.1 416"));
    EXPECT_LT(many.size(), 1000u);

    EXPECT_EQ(Request(get + "Range: bytes=0-9\r\n\r\n"), whole);
}

TEST_F(HostileClient, AHeadTooLargeIsRefusedBeforeItIsReadWhole) {
    const std::string get = "GET /status HTTP/1.1\r\nHost: here\r\n";
    std::string manyHeaders = get, longHeader = get + "X-Long: " + std::string(Limits.headBytes, 'a') + "\r\n";
    for (size_t i = 0; i <= Limits.headers; ++i) manyHeaders += fmt::format("X-{}: 1\r\n", i);
    EXPECT_THAT(Request(get + "X-1: 1\r\n\r\n"), testing::StartsWith("HTTP/1.1 200"));
    for (const std::string& head : {manyHeaders, longHeader}) {
        EXPECT_THAT(Request(head + "\r\n"),
                    testing::AllOf(testing::StartsWith("HTTP/1.1 431"), testing::HasSubstr("at most")));
    }

    // Far more than the limit: the backend answers and hangs up long before the client is done sending.
    RawConnection flood(backend.Port());
    bool accepted = flood.Send(get);
    for (int i = 0; i < 400'000 && accepted; ++i) accepted = flood.Send("X: 1\r\n");
    EXPECT_FALSE(accepted);
}

TEST_F(HostileClient, SlowClientsAreCutOffAndHoldUpNoOne) {
    // A byte now and then keeps the library's own time-out from ever running out.
    RawConnection slow(backend.Port());
    const auto started = std::chrono::steady_clock::now();
    bool open = slow.Send("G");
    for (const char byte : std::string_view("ET /status HTTP/1.1\r\n")) {
        if (!open || slow.ReadAll(100ms) != "(still open)") break;
        open = slow.Send(std::string(1, byte));
    }
    EXPECT_EQ(slow.ReadAll(3s), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 300; ++i) {
        idle.push_back(std::make_unique<RawConnection>(backend.Port()));
        idle.back()->Send("POST /api/auth/token HTTP/1.1\r\n");
    }
    const RestPlayer honest(OverHttp(backend.Port()));
    EXPECT_EQ(honest.Get("api/player").status, 200);
}

/// A self-signed certificate and its key, as PEM files in `folder`.
std::pair<std::filesystem::path, std::filesystem::path> MakeCertificate(const std::filesystem::path& folder) {
    const SelfSigned pair;
    const auto pem = [](auto write) {
        const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
        write(memory.get());
        char* data = nullptr;
        const long size = BIO_get_mem_data(memory.get(), &data);
        return std::string(data, static_cast<size_t>(size));
    };
    const auto files = std::pair{folder / "certificate.pem", folder / "key.pem"};
    WritePrivateFile(files.first, pem([&](BIO* out) { PEM_write_bio_X509(out, pair.certificate.get()); }));
    WritePrivateFile(files.second, pem([&](BIO* out) {
                         PEM_write_bio_PrivateKey(out, pair.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                     }));
    return files;
}

TEST(HostileClientOverTls, AStalledHandshakeIsCutOffAndHoldsUpNoOne) {
    const TempFolder folder;
    const ManualClock clock{DateTime::FromParts(2030, 1, 2, 12)};
    const auto [certificate, key] = MakeCertificate(folder.Path());
    BackendServer backend{RestApiOptions{folder.Path() / "data"},
                          HttpHostOptions{.certificate = certificate, .key = key, .limits = {.requestTime = 1s}},
                          clock};
    EXPECT_THROW(BackendServer({folder.Path() / "other"}, {.certificate = key, .key = key}, clock), std::runtime_error);

    RawConnection stalled(backend.Port());
    stalled.Send("\x16\x03\x01");
    httplib::Client honest(fmt::format("https://127.0.0.1:{}", backend.Port()));
    honest.enable_server_certificate_verification(false);  // Signed by nobody.
    const auto answer = honest.Get("/status");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(stalled.ReadAll(3s), "");
}

}  // namespace
}  // namespace Server
