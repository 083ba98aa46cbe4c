#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "base/Files.h"
#include "server/rest/BackendServer.h"
#include "server/rest/HttpHost.h"
#include "support/ResidentMemory.h"
#include "support/RestPlayer.h"
#include "support/SelfSigned.h"
#include "support/TempFolder.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

/// A TCP connection to the backend that sends and reads raw bytes, each step bounded in time.
class RawConnection {
public:
    /// From another address of the loopback network, when given one: 127.0.0.2 and so on.
    explicit RawConnection(int port, const char* from = nullptr, int receiveBuffer = 0)
        : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        if (from) {
            inet_pton(AF_INET, from, &address.sin_addr);
            if (bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                throw std::runtime_error("Cannot bind to a loopback address");
        }
        if (receiveBuffer > 0) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        address.sin_port = htons(static_cast<uint16_t>(port));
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

    /// Everything until the backend closes the connection, or until `wait` passes. The usual wait is far beyond
    /// anything that the backend needs, however busy the machine: it only keeps a broken test from hanging.
    std::string ReadAll(std::chrono::milliseconds wait = 60s) {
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

    /// What has come by the end of the answer's first line, or by the backend's closing the connection; the wait only
    /// keeps a broken test from hanging.
    std::string ReadFirstLine(std::chrono::milliseconds wait = 60s) {
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        char buffer[4096];
        while (answer.find("\r\n") == std::string::npos &&
               Readable(std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                              std::chrono::steady_clock::now()))) {
            const ssize_t got = recv(_socket, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            answer.append(buffer, static_cast<size_t>(got));
        }
        return answer.substr(0, answer.find("\r\n"));
    }

    /// Up to 4 kB of what has come, without waiting; with "(closed)" once the backend has closed or reset the
    /// connection. Reads no more, since the backend would go on sending a large answer as fast as it is read.
    std::string ReadNow() {
        std::string answer;
        char buffer[4096];
        for (size_t room = sizeof buffer; room > 0;) {
            const ssize_t got = recv(_socket, buffer, room, MSG_DONTWAIT);
            if (got > 0) answer.append(buffer, static_cast<size_t>(got));
            if (got == 0 || (got < 0 && errno != EAGAIN)) return answer + "(closed)";
            if (got < 0) return answer;
            room -= static_cast<size_t>(got);
        }
        return answer;
    }

    /// Takes at most `bytes` a `step`, like a reader on a very slow line, until the connection ends or `wait`
    /// passes. Answers how much came and whether the connection ended.
    std::pair<size_t, bool> ReadSlowly(size_t bytes, std::chrono::milliseconds step, std::chrono::milliseconds wait) {
        size_t total = 0;
        std::string buffer(bytes, '\0');
        for (const auto deadline = std::chrono::steady_clock::now() + wait;
             std::chrono::steady_clock::now() < deadline;) {
            if (!Readable(step)) continue;
            const ssize_t got = recv(_socket, buffer.data(), bytes, 0);
            if (got <= 0) return {total, true};
            total += static_cast<size_t>(got);
            std::this_thread::sleep_for(step);
        }
        return {total, false};
    }

    /// How many bytes have come and wait to be read.
    int Waiting() const {
        int waiting = 0;
        ioctl(_socket, FIONREAD, &waiting);
        return waiting;
    }

private:
    bool Readable(std::chrono::milliseconds wait) const {
        pollfd one{.fd = _socket, .events = POLLIN, .revents = 0};
        return wait > 0ms && poll(&one, 1, static_cast<int>(wait.count())) > 0;
    }

    int _socket;
};

/// A backend of its own on loopback, in a folder of its own, with the HTTP limits that a test gives it.
struct LoopbackBackend {
    explicit LoopbackBackend(HttpHostOptions http = {})
        : server{RestApiOptions{folder.Path()}, std::move(http), clock} {}
    int Port() const { return server.Port(); }

    TempFolder folder;
    ManualClock clock{DateTime::FromParts(2030, 1, 2, 12)};
    BackendServer server;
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

    // Far more than the limit: the backend answers and hangs up long before the client is done sending, also when a
    // line that is blank but for its ending comes first.
    for (const std::string& start : {get, get + "\n", get + "\r\r\n"}) {
        RawConnection flood(backend.Port());
        bool accepted = flood.Send(start);
        for (int i = 0; i < 400'000 && accepted; ++i) accepted = flood.Send("X: 1\r\n");
        EXPECT_FALSE(accepted) << testing::PrintToString(start);
    }
}

TEST(HostileClientHead, EveryHeadWithinTheLimitsIsServedAndAnyOtherIsToldWhichItBroke) {
    const LoopbackBackend backend;  // The limits that the server is started with.
    const ConnectionLimits limits;
    // Lines of an exact size, their line ending included.
    const auto target = [](size_t bytes) { return "GET /status?q=" + std::string(bytes - 25, 'q') + " HTTP/1.1\r\n"; };
    const auto header = [](size_t bytes) { return "X-Long: " + std::string(bytes - 10, 'a') + "\r\n"; };
    const auto headers = [](size_t count) {
        std::string lines;
        for (size_t i = 0; i < count; ++i) lines += fmt::format("X-{}: 1\r\n", i);
        return lines;
    };
    const std::string get = "GET /status HTTP/1.1\r\n", host = "Host: here\r\n";
    // The request line, the host, and the blank line that ends the head.
    const size_t around = get.size() + host.size() + 2;
    const size_t half = (limits.headBytes - around) / 2;
    ASSERT_EQ(around + 2 * half, limits.headBytes);

    struct Case {
        std::string what, head, status, reason;
    };
    const Case cases[] = {
        {"a header of 8,192 bytes", get + host + header(8192), "HTTP/1.1 200 OK", ""},
        {"a header of 8,193 bytes", get + host + header(8193), "HTTP/1.1 431 Request Header Fields Too Large",
         "A header takes at most 8192 bytes"},
        {"a header of 16 kB", get + host + header(16'000), "HTTP/1.1 431 Request Header Fields Too Large",
         "A header takes at most 8192 bytes"},
        {"two long headers, 16 kB in all", get + host + header(half) + header(half), "HTTP/1.1 200 OK", ""},
        {"two long headers, a byte over 16 kB", get + host + header(half) + header(half + 1),
         "HTTP/1.1 431 Request Header Fields Too Large", "A request's line and headers take at most 16384 bytes"},
        {"64 headers", get + host + headers(limits.headers - 1), "HTTP/1.1 200 OK", ""},
        {"65 headers", get + host + headers(limits.headers), "HTTP/1.1 431 Request Header Fields Too Large",
         "A request has at most 64 headers"},
        {"a request line of 8,192 bytes", target(8192) + host, "HTTP/1.1 200 OK", ""},
        {"a request line of 8,193 bytes", target(8193) + host, "HTTP/1.1 414 URI Too Long",
         "A request's line takes at most 8192 bytes"},
    };
    for (const Case& one : cases) {
        RawConnection connection(backend.Port());
        connection.Send(one.head + "\r\n");
        const std::string answer = connection.ReadAll();
        const size_t bodyAt = answer.find("\r\n\r\n");
        EXPECT_EQ(answer.substr(0, answer.find("\r\n")), one.status) << one.what;
        if (!one.reason.empty() && bodyAt != std::string::npos)
            EXPECT_EQ(answer.substr(bodyAt + 4), one.reason) << one.what;
        else if (!one.reason.empty())
            ADD_FAILURE() << one.what << ": no body in " << answer;
    }
}

TEST(HostileClientHead, OnlyCrLfEndsALineSoThatTheLimitsHoldWhateverTheLineEndings) {
    const LoopbackBackend backend;
    const auto headers = [](size_t count, std::string_view ending) {
        std::string lines;
        for (size_t i = 0; i < count; ++i) lines += fmt::format("X-{}: 1{}", i, ending);
        return lines;
    };
    const std::string get = "GET /status HTTP/1.1\r\nHost: here\r\n", many = headers(200, "\r\n");
    constexpr char Served[] = "HTTP/1.1 200 OK", TooMany[] = "HTTP/1.1 431 Request Header Fields Too Large",
                   Malformed[] = "HTTP/1.1 400 Bad Request";
    const std::pair<std::string, const char*> cases[] = {
        {get + headers(3, "\r\n") + "\r\n", Served},
        {get + many + "\r\n", TooMany},
        // A line blank but for its ending, which the library passes over, and then 200 headers.
        {get + "\n" + many + "\r\n", Malformed},
        {get + "\r\r\n" + many + "\r\n", Malformed},
        {get + "\r\n\n" + many + "\r\n", Served},  // The head ends at the first CR LF: the rest is not read.
        {get + "\n\r\n", Malformed},
        {get + headers(3, "\n") + "\n", Malformed},
        {get + "X-a: 1\n" + "X-b: 1\r\n\r\n", Malformed},
        {get + "X-a: 1\r\n" + "X-b: 1\n\r\n", Malformed},
        {get + "X-a: 1\rX-b: 1\r\n\r\n", Malformed},
        {get + "X-a: 1\r" + many + "\r\n", Malformed},
        {get + "\r\r\r\n" + "\r\n", Malformed},
        {"GET /status HTTP/1.1\nHost: here\r\n\r\n", Malformed},
        {"GET /status\r HTTP/1.1\r\nHost: here\r\n\r\n", Malformed},
    };
    for (const auto& [head, status] : cases) {
        RawConnection connection(backend.Port());
        connection.Send(head);
        const std::string answer = connection.ReadAll();
        EXPECT_EQ(answer.substr(0, answer.find("\r\n")), status) << testing::PrintToString(head.substr(0, 80));
        if (status == Malformed) EXPECT_THAT(answer, testing::HasSubstr("CR LF"));
    }
}

TEST(HostileClientHead, AnIdempotencyKeyOfOtherThanPlainPrintableTextIsRefused) {
    const LoopbackBackend backend;
    const auto ask = [&](const std::string& key) {
        RawConnection connection(backend.Port());
        connection.Send("GET /status HTTP/1.1\r\nHost: here\r\nIdempotency-Key: " + key + "\r\n\r\n");
        const std::string answer = connection.ReadAll();
        return answer.substr(0, answer.find("\r\n")) + answer.substr(answer.find("\r\n\r\n") + 4);
    };
    EXPECT_THAT(ask("3f2c8a10-5b1e-4c7d-9e0f-1a2b3c4d5e6f"), testing::StartsWith("HTTP/1.1 200 OK"));
    EXPECT_THAT(ask("a key, with {any} printable-text!~"), testing::StartsWith("HTTP/1.1 200 OK"));
    // A client library could turn an escape into its byte, write bad UTF-8 as U+FFFD, or end a C string at a NUL.
    const std::pair<std::string, const char*> refused[] = {
        {"a%41", "An Idempotency-Key holds no %"},
        {"a%00b", "An Idempotency-Key holds no %"},
        {std::string("a\0b", 3), "printable text"},
        {"a\xff", "An Idempotency-Key is plain printable text"},
        {"caf\xc3\xa9", "An Idempotency-Key is plain printable text"},
        {"a\tb", "An Idempotency-Key is plain printable text"},
        {"a\x7f", "printable text"},
    };
    for (const auto& [key, reason] : refused) {
        EXPECT_THAT(ask(key),
                    testing::AllOf(testing::StartsWith("HTTP/1.1 400 Bad Request"), testing::HasSubstr(reason)))
            << testing::PrintToString(key);
    }
}

TEST_F(HostileClient, SlowClientsAreCutOffAndHoldUpNoOne) {
    // A byte now and then keeps any time-out for silence from ever running out, so that only the limit on the whole
    // request ends it: a minute of this, far beyond that limit, means that nothing did.
    RawConnection slow(backend.Port());
    const std::string_view head = "GET /status HTTP/1.1\r\nX-Slow: ";  // And a value that never ends.
    std::string heard = "(still open)";
    for (size_t sent = 0; sent < 600 && heard == "(still open)"; ++sent) {
        if (!slow.Send(sent < head.size() ? head.substr(sent, 1) : "a")) break;
        heard = slow.ReadAll(100ms);
    }
    if (heard == "(still open)") heard = slow.ReadAll(100ms);
    EXPECT_EQ(heard, "");

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 300; ++i) {
        idle.push_back(std::make_unique<RawConnection>(backend.Port(), i % 2 ? "127.0.0.2" : "127.0.0.3"));
        idle.back()->Send("POST /api/auth/token HTTP/1.1\r\n");
    }
    const RestPlayer honest(OverHttp(backend.Port()));
    EXPECT_EQ(honest.Get("api/player").status, 200);
}

/// Waits until `count` of the connections have been answered and closed, and answers those: a minute at most, which
/// only keeps a broken test from hanging. One that is being answered is read no further, so that it keeps its place.
std::vector<std::string> TurnedAway(std::vector<std::unique_ptr<RawConnection>>& connections, size_t count) {
    std::vector<std::string> answers(connections.size());
    const auto closed = [&] { return std::ranges::count_if(answers, [](auto& a) { return a.ends_with("(closed)"); }); };
    for (const auto deadline = std::chrono::steady_clock::now() + 60s;
         static_cast<size_t>(closed()) < count && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(10ms);
        for (size_t i = 0; i < connections.size(); ++i) {
            const bool served = answers[i].starts_with("HTTP/1.1 200");
            if (!served && !answers[i].ends_with("(closed)")) answers[i] += connections[i]->ReadNow();
        }
    }
    std::erase_if(answers, [](auto& a) { return !a.ends_with("(closed)"); });
    return answers;
}

TEST(HostileClientShare, OneAddressHoldsOnlyItsShareOfTheConnections) {
    const LoopbackBackend backend{HttpHostOptions{.limits = {.connections = 24, .perAddress = 8}}};

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 24; ++i) idle.push_back(std::make_unique<RawConnection>(backend.Port(), "127.0.0.2"));
    const auto refused = TurnedAway(idle, 16);
    ASSERT_EQ(refused.size(), 16u);
    EXPECT_THAT(refused, testing::Each(testing::AllOf(testing::StartsWith("HTTP/1.1 503"),
                                                      testing::HasSubstr("as many as one address may"))));
    const RestPlayer honest(OverHttp(backend.Port()));
    EXPECT_EQ(honest.Get("api/player").status, 200);
}

TEST(HostileClientShare, ConnectionsLeaveDescriptorsForTheBackendsOwnWork) {
    // Lowered for this test alone, so that a few connections reach it.
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    constexpr int Spare = 64;
    rlimit lowered = saved;
    lowered.rlim_cur = static_cast<rlim_t>(open + Spare + 12);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const std::unique_ptr<rlimit, void (*)(rlimit*)> restore(&saved,
                                                             [](rlimit* limit) { setrlimit(RLIMIT_NOFILE, limit); });

    const LoopbackBackend backend{
        HttpHostOptions{.limits = {.answerTime = 5s, .spareDescriptors = Spare, .perAddress = 0}}};
    // Each has sent a whole request and reads none of its answer, so none is given up to make room.
    const RestPlayer reader(OverHttp(backend.Port()));
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(std::make_unique<RawConnection>(backend.Port(), "127.0.0.2", 4096));
        idle.back()->Send(
            fmt::format("GET /api/new/collections/ships HTTP/1.1\r\nHost: here\r\nAuthorization: Bearer {}\r\n\r\n",
                        reader.session.tokens.access_token));
    }
    // Those beyond are answered at once, rather than left in the queue until a descriptor is free.
    // About 12 are served, as descriptors that other tests have left open may still be closing.
    const auto refused = TurnedAway(idle, 4);
    ASSERT_GE(refused.size(), 4u);
    EXPECT_THAT(refused, testing::Each(testing::HasSubstr("as many connections as it can")));
}

TEST(HostileClientShare, WhenAllAreTakenTheOldestConnectionThatHasSentNoWholeRequestMakesRoom) {
    const LoopbackBackend backend{HttpHostOptions{.limits = {.connections = 12, .perAddress = 4}}};
    // Some say nothing, some send their request a byte at a time.
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        for (int i = 0; i < 4; ++i) {
            silent.push_back(std::make_unique<RawConnection>(backend.Port(), from));
            if (i % 2) silent.back()->Send("GET /status HTTP/1.1\r\n");
        }
    }
    std::this_thread::sleep_for(1100ms);  // A connection is given up only after a second of it.

    const RestPlayer honest(OverHttp(backend.Port()));
    EXPECT_EQ(honest.Get("api/player").status, 200);
    const auto givenUp = TurnedAway(silent, 1);
    EXPECT_GE(givenUp.size(), 1u);
    EXPECT_THAT(givenUp, testing::Each(testing::Eq("(closed)")));
}

TEST(HostileClientBody, ABodyOfNoReadableLengthIsRefusedAtOnce) {
    const LoopbackBackend backend;
    const auto post = [&](const std::string& headers, const std::string& body = "") {
        RawConnection connection(backend.Port());
        connection.Send("POST /api/auth/check_guest HTTP/1.1\r\nHost: here\r\n" + headers + "\r\n" + body);
        return connection.ReadFirstLine();
    };
    const std::string device = R"({"aId":"a-device-that-nobody-has"})";
    EXPECT_EQ(post(fmt::format("Content-Length: {}\r\n", device.size()), device), "HTTP/1.1 200 OK");
    EXPECT_EQ(post("Transfer-Encoding: chunked\r\n", fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", device.size(), device)),
              "HTTP/1.1 200 OK");
    const std::pair<const char*, const char*> cases[] = {
        {"", "HTTP/1.1 400 Bad Request"},
        {"Content-Length: -1\r\n", "HTTP/1.1 400 Bad Request"},
        {"Content-Length: 1e3\r\n", "HTTP/1.1 400 Bad Request"},
        {"Content-Length: 99999999999999999999999\r\n", "HTTP/1.1 400 Bad Request"},
        {"Content-Length: 2\r\nContent-Length: 3\r\n", "HTTP/1.1 400 Bad Request"},
        {"Content-Length: 2\r\nTransfer-Encoding: chunked\r\n", "HTTP/1.1 400 Bad Request"},
        {"Transfer-Encoding: gzip\r\n", "HTTP/1.1 400 Bad Request"},
        {"Content-Length: 17000000\r\n", "HTTP/1.1 413 Payload Too Large"},
    };
    for (const auto& [headers, status] : cases) EXPECT_EQ(post(headers), status) << headers;
}

TEST(HostileClientBody, ChunksEndWhereTheLibraryEndsThemAndTakeNoMoreThanABody) {
    const LoopbackBackend backend(HttpHostOptions{.limits = {.requestTime = 1s}});
    const auto post = [&](const std::string& chunks) {
        RawConnection connection(backend.Port());
        connection.Send("POST /api/auth/check_guest HTTP/1.1\r\nHost: here\r\nTransfer-Encoding: chunked\r\n\r\n" +
                        chunks);
        return connection.ReadAll();
    };
    const std::string device = R"({"aId":"a-device-that-nobody-has"})", size = fmt::format("{:x}", device.size());
    const std::string half = device.substr(0, 10), rest = device.substr(10);
    constexpr char Served[] = "HTTP/1.1 200 OK", Malformed[] = "HTTP/1.1 400 Bad Request",
                   TooLarge[] = "HTTP/1.1 413 Payload Too Large";
    const std::pair<std::string, const char*> cases[] = {
        {size + "\r\n" + device + "\r\n0\r\n\r\n", Served},
        {fmt::format("a;part=1\r\n{}\r\n{:X}\r\n{}\r\n000\r\n\r\n", half, rest.size(), rest), Served},
        {fmt::format("a\r\n{}\r\n{:X} \r\n{}\r\n0\r\n\r\n", half, rest.size(), rest), Malformed},
        {size + "\n" + device + "\r\n0\r\n\r\n", Malformed},
        {size + "\r\r\n" + device + "\r\n0\r\n\r\n", Malformed},
        {size + "\r\n" + device + "\n0\r\n\r\n", Malformed},
        // A last chunk of no CR LF is never read to its end: the request's time ends it, with no answer.
        {size + "\r\n" + device + "\r\n0\n\r\n", ""},
        // The library would end the body after a chunk that runs on, or read a size in other forms.
        {size + "\r\n" + device + "0\r\n\r\n", Malformed},
        {"0x" + size + "\r\n" + device + "\r\n0\r\n\r\n", Malformed},
        {" " + size + "\r\n" + device + "\r\n0\r\n\r\n", Malformed},
        {"+" + size + "\r\n" + device + "\r\n0\r\n\r\n", Malformed},
        {size + "\r\n" + device + "\r\n0\r\nX-Trailer: 1\r\n\r\n", Malformed},
        {size + ";a\rb\r\n" + device + "\r\n0\r\n\r\n", Malformed},
        {"4001\r\n", TooLarge},
        {"ffffffffffffffff\r\n", TooLarge},
        {"1;" + std::string(20'000, 'e') + "\r\n", TooLarge},
        {std::string(20'000, '0') + "\r\n", TooLarge},
    };
    for (const auto& [chunks, status] : cases) {
        const std::string answer = post(chunks);
        EXPECT_EQ(answer.substr(0, answer.find("\r\n")), status) << testing::PrintToString(chunks.substr(0, 60));
    }

    // Lines of chunks far beyond the limit, sent as fast as they go: the backend answers and hangs up long before the
    // client is done.
    RawConnection flood(backend.Port());
    bool accepted =
        flood.Send("POST /api/auth/check_guest HTTP/1.1\r\nHost: here\r\nTransfer-Encoding: chunked\r\n\r\n1;");
    for (int i = 0; i < 100'000 && accepted; ++i) accepted = flood.Send(std::string(1000, 'e'));
    EXPECT_FALSE(accepted);
}

TEST(HostileClientBody, AClientThatWaitsBeforeItsBodyIsToldToSendIt) {
    const LoopbackBackend backend;
    const std::string device = R"({"aId":"a-device-that-nobody-has"})";
    RawConnection connection(backend.Port());
    connection.Send(
        fmt::format("POST /api/auth/check_guest HTTP/1.1\r\nHost: here\r\nExpect: 100-continue\r\n"
                    "Content-Length: {}\r\n\r\n",
                    device.size()));
    EXPECT_EQ(connection.ReadFirstLine(), "HTTP/1.1 100 Continue");
    connection.Send(device);
    EXPECT_THAT(connection.ReadAll(), testing::HasSubstr("HTTP/1.1 200 OK\r\n"));
}

TEST_F(HostileClient, ABodyInChunksHasNoMoreTimeThanAnyRequest) {
    // A byte now and then of a chunk's line: only the limit on the whole request ends it.
    RawConnection slow(backend.Port());
    slow.Send("POST /api/auth/check_guest HTTP/1.1\r\nHost: here\r\nTransfer-Encoding: chunked\r\n\r\n1;");
    std::string heard = "(still open)";
    for (int sent = 0; sent < 600 && heard == "(still open)" && slow.Send("e"); ++sent) heard = slow.ReadAll(100ms);
    if (heard == "(still open)") heard = slow.ReadAll(100ms);
    EXPECT_EQ(heard, "");
}

TEST_F(HostileClient, AnAnswerIsSentOnlyAsFastAsItIsReadAndNoLongerThanItsTime) {
    const RestPlayer player(OverHttp(backend.Port()));
    const std::string ships = player.Get("api/new/collections/ships").body;
    ASSERT_GT(ships.size(), 400'000u);

    // Takes 1 kB each 20 ms: the ships would need 10 s, and the answer has 1 s. Read for as long as the whole would
    // take at the least, so that only the backend can end it early.
    RawConnection slow(backend.Port(), nullptr, 4096);
    slow.Send(fmt::format("GET /api/new/collections/ships HTTP/1.1\r\nHost: here\r\nAuthorization: Bearer {}\r\n\r\n",
                          player.session.tokens.access_token));
    const auto [taken, ended] = slow.ReadSlowly(1024, 20ms, 60s);
    EXPECT_TRUE(ended);
    EXPECT_LT(taken, ships.size() / 2);
}

/// Asks through a connection from `from`, with these X-Forwarded-For lines, and answers the whole head of the answer.
std::string AskWithForwardedLines(int port, const char* from, const std::string& path, const std::string& body,
                                  const std::vector<std::string>& lines) {
    std::string head = fmt::format("POST /{} HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n", path, body.size());
    for (const std::string& line : lines) head += line + "\r\n";
    RawConnection connection(port, from);
    connection.Send(head + "\r\n" + body);
    return connection.ReadAll();
}

TEST(HostileClientBehindAProxy, NoShapeOfTheForwardedLinesLetsTheClientChooseWhomItCountsAs) {
    // The proxy reaches the backend from 127.0.0.2, and names the client 203.0.113.7 in the line it writes last.
    const HttpHost proxied({.behindProxy = true}, [](const Request& in) { return Response{200, "from " + in.from}; });
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"X-Forwarded-For: 203.0.113.7"}, "203.0.113.7"},
        {{"X-Forwarded-For: 198.51.100.1, 203.0.113.7"}, "203.0.113.7"},  // Appended to the client's own.
        {{"X-Forwarded-For: 198.51.100.1", "X-Forwarded-For: 203.0.113.7"}, "203.0.113.7"},  // A line of its own.
        {{"x-forwarded-for: 198.51.100.1, 198.51.100.2", "X-Forwarded-For: 203.0.113.7"}, "203.0.113.7"},
        {{"X-Forwarded-For: 198.51.100.1,,", "X-Forwarded-For:   203.0.113.7\t "}, "203.0.113.7"},
        {{"X-Forwarded-For:", "X-Forwarded-For: 203.0.113.7"}, "203.0.113.7"},
        {{"X-Forwarded-For: ,, 198.51.100.1 ,203.0.113.7"}, "203.0.113.7"},
        {{"X-Forwarded-For: 203.0.113.7:4711"}, "203.0.113.7"},
        {{"X-Forwarded-For: ::ffff:203.0.113.7"}, "203.0.113.7"},
        {{"X-Forwarded-For: 198.51.100.1", "X-Forwarded-For: 2001:DB8:1:2::9"}, "2001:db8:1:2::/64"},
        {{"X-Forwarded-For: [2001:db8:1:2:0:0:0:9]:443"}, "2001:db8:1:2::/64"},
        {{"X-Forwarded-For: [2001:db8:1:2::9]"}, "2001:db8:1:2::/64"},
        // Nothing the proxy would write: the request counts as the proxy's own.
        {{}, "127.0.0.2"},
        {{"X-Forwarded-For: 198.51.100.1,"}, "127.0.0.2"},
        {{"X-Forwarded-For: 198.51.100.1, unknown"}, "127.0.0.2"},
        {{"X-Forwarded-For: 198.51.100.1 203.0.113.7"}, "127.0.0.2"},
        {{"X-Forwarded-For: 203.0.113.7:99999"}, "127.0.0.2"},
        {{"X-Forwarded-For: 203.0.113.7:"}, "127.0.0.2"},
        {{"X-Forwarded-For: 203.0.113.07"}, "127.0.0.2"},
        {{"X-Forwarded-For: 203.0.113.7/8"}, "127.0.0.2"},
        {{"X-Forwarded-For: [203.0.113.7]"}, "127.0.0.2"},
        {{"X-Forwarded-For: [2001:db8::9"}, "127.0.0.2"},
        {{"X-Forwarded-For: [2001:db8::9]x"}, "127.0.0.2"},
        {{"X-Forwarded-For: fe80::1%eth0"}, "127.0.0.2"},
        {{"X-Forwarded-For: 198.51.100.1", "X-Forwarded-For: evil"}, "127.0.0.2"},
    };
    for (const auto& [lines, counted] : cases) {
        const std::string answer = AskWithForwardedLines(proxied.Port(), "127.0.0.2", "status", "", lines);
        EXPECT_THAT(answer, testing::EndsWith(fmt::format("\r\n\r\nfrom {}", counted)))
            << testing::PrintToString(lines);
    }

    const HttpHost direct({}, [](const Request& in) { return Response{200, "from " + in.from}; });
    EXPECT_THAT(AskWithForwardedLines(direct.Port(), "127.0.0.2", "status", "", {"X-Forwarded-For: 203.0.113.7"}),
                testing::EndsWith("from 127.0.0.2"))
        << "without a proxy, the header is the client's own";
}

TEST(HostileClientBehindAProxy, ClientsThatWriteALineOfTheirOwnMakeNoMoreNewPlayersThanOneAddressMay) {
    const LoopbackBackend backend(HttpHostOptions{.behindProxy = true});
    int made = 0;
    int refused = 0;
    for (int i = 0; i < 14; ++i) {
        const std::string device = fmt::format(R"({{"token":"","aId":"device of a stranger {:02}"}})", i);
        const std::string answer =
            AskWithForwardedLines(backend.Port(), nullptr, "api/auth/token", device,
                                  {fmt::format("X-Forwarded-For: 198.51.100.{}", i), "X-Forwarded-For: 203.0.113.7"});
        made += answer.starts_with("HTTP/1.1 200") ? 1 : 0;
        refused += answer.starts_with("HTTP/1.1 429") ? 1 : 0;
    }
    EXPECT_EQ(std::pair(made, refused), std::pair(NewcomerLimits{}.playersPerAddress, 14 - made));
}

TEST_F(HostileClient, ACollectionComesWholeOrPackedAsTheClientAsks) {
    const RestPlayer player(OverHttp(backend.Port()));  // Its client takes gzip, and unpacks it.
    const std::string ships = player.Get("api/new/collections/ships").body;
    const auto ask = [&](const std::string& coding) {
        RawConnection connection(backend.Port());
        connection.Send(
            fmt::format("GET /api/new/collections/ships HTTP/1.1\r\nHost: here\r\n{}Authorization: Bearer "
                        "{}\r\nConnection: close\r\n\r\n",
                        coding, player.session.tokens.access_token));
        return connection.ReadAll();
    };
    const std::string plain = ask(""), refused = ask("Accept-Encoding: gzip;q=0\r\n"),
                      packed = ask("Accept-Encoding: gzip\r\n");
    EXPECT_THAT(plain, testing::EndsWith("\r\n\r\n" + ships));
    EXPECT_THAT(refused, testing::EndsWith("\r\n\r\n" + ships));
    EXPECT_THAT(packed, testing::HasSubstr("Content-Encoding: gzip\r\n"));
    EXPECT_LT(packed.size(), ships.size() / 4);
}

TEST(HostileClientShare, UnreadAnswersFromManyAddressesCostLittleAndKeepNoFriendOut) {
    // Each address asks for the ships list as often as its share allows and reads none of it, long enough for a
    // friend to try to log in ten times meanwhile.
    constexpr int Addresses = 8, Each = ConnectionLimits{}.perAddress;
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = std::max<rlim_t>(descriptors.rlim_cur, std::min<rlim_t>(descriptors.rlim_max, 8192));
    setrlimit(RLIMIT_NOFILE, &descriptors);
    ASSERT_GT(descriptors.rlim_cur, 2u * Addresses * Each + 512) << "too few descriptors for both ends";

    const LoopbackBackend backend{HttpHostOptions{.limits = {.answerTime = 60s}}};
    RestPlayer friendly(OverHttp(backend.Port()));
    const std::string ask =
        fmt::format("GET /api/new/collections/ships HTTP/1.1\r\nHost: here\r\nAuthorization: Bearer {}\r\n\r\n",
                    friendly.session.tokens.access_token);
    const long before = ResidentKb();
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int address = 0; address < Addresses; ++address) {
        const std::string from = fmt::format("127.0.0.{}", address + 2);
        for (int i = 0; i < Each; ++i) {
            held.push_back(std::make_unique<RawConnection>(backend.Port(), from.c_str(), 4096));
            held.back()->Send(ask);
        }
    }
    // Each answer has started once its first bytes are there to read.
    const auto started = [&] {
        return std::ranges::all_of(held, [](auto& connection) { return connection->Waiting() > 0; });
    };
    for (const auto deadline = std::chrono::steady_clock::now() + 120s;
         !started() && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(started());
    std::this_thread::sleep_for(1100ms);  // Settled, and waiting on their readers for over a second.
    const long peak = ResidentKb();

    int served = 0;
    for (int i = 0; i < 10; ++i) {
        try {
            friendly.LogIn();
            ++served;
        } catch (const std::runtime_error&) {
        }
    }
    held.clear();
    long after = ResidentKb();
    // The address sanitizer keeps what was freed for a while: there, waiting for it to come back would only hold up
    // the suite for the whole wait.
    for (const auto deadline = std::chrono::steady_clock::now() + 120s;
         MemoryIsMeasurable && after - before > 32 * 1024 && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(50ms);
        after = ResidentKb();
    }
    std::printf("%d unread answers: %ld kB resident before, %ld kB at the peak, %ld kB after; %d of 10 log-ins\n",
                Addresses * Each, before, peak, after, served);

    EXPECT_GE(served, 9);
    if (!MemoryIsMeasurable) return;
    // The kernel holds up to twice the send buffer of each: the process itself holds no more than that.
    EXPECT_LT((peak - before) * 1024 / (Addresses * Each), 2 * ConnectionLimits{}.sendBuffer);
    EXPECT_LT(after - before, 32 * 1024) << "the memory of the unread answers was not given back";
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
    EXPECT_EQ(stalled.ReadAll(), "");
}

TEST(HostileClientMethod, WhatTheGameNeverSendsIsRefusedOnItsHeadAlone) {
    // A request's time far beyond the wait: an answer that comes was given before any of the body.
    const LoopbackBackend backend(HttpHostOptions{.limits = {.requestTime = 120s}});
    const std::string post = "POST /api/auth/token HTTP/1.1\r\nHost: here\r\n", length = "Content-Length: 16000\r\n",
                      chunked = "Transfer-Encoding: chunked\r\n";
    const std::pair<std::string, const char*> cases[] = {
        {"PUT /api/player/action HTTP/1.1\r\nHost: here\r\nContent-Encoding: br\r\n" + length,
         "405 Method Not Allowed"},
        {"PATCH /api/player HTTP/1.1\r\nHost: here\r\n" + chunked, "405 Method Not Allowed"},
        {"DELETE /api/player HTTP/1.1\r\nHost: here\r\n" + length, "405 Method Not Allowed"},
        {"PRI /api/player HTTP/1.1\r\nHost: here\r\n", "405 Method Not Allowed"},
        {" PUT /api/player HTTP/1.1\r\nHost: here\r\n" + chunked, "400 Bad Request"},
        {"PUT\t/api/player HTTP/1.1\r\nHost: here\r\n" + chunked, "400 Bad Request"},
        {" PATCH /api/player HTTP/1.1\r\nHost: here\r\n" + chunked, "400 Bad Request"},
        {" POST /api/player HTTP/1.1\r\nHost: here\r\n" + chunked, "400 Bad Request"},
        {post + "Content-Encoding: br\r\n" + length, "415 Unsupported Media Type"},
        {post + "Content-Encoding: gzip\r\n" + chunked, "415 Unsupported Media Type"},
        {post + "Content-Encoding: deflate, gzip\r\n" + length, "415 Unsupported Media Type"},
        {"GET /status HTTP/1.1\r\nHost: here\r\n" + length, "400 Bad Request"},
        {post + "Content-Length: 16385\r\n", "413 Payload Too Large"},
    };
    for (const auto& [head, status] : cases) {
        RawConnection connection(backend.Port());
        connection.Send(head + "\r\n");
        EXPECT_EQ(connection.ReadFirstLine(60s), fmt::format("HTTP/1.1 {}", status)) << testing::PrintToString(head);
    }
    RawConnection put(backend.Port());
    put.Send("PUT /api/player HTTP/1.1\r\nHost: here\r\nContent-Length: 0\r\n\r\n");
    EXPECT_THAT(put.ReadAll(), testing::HasSubstr("\r\nAllow: GET, POST\r\n"));
}

/// A quarter of a gigabyte of zeros, packed by brotli.
const std::string PackedZeros(
    "\xcf\xff\xff\x7f\xf8\x27\x00\xe2\xb1\x40\x20\xf7\xfe\x9f\xff\xff\xff\xf0\x4f\x00\xc4\x61\x01\x80\xee\xfd"
    "\x3f\xff\xff\xff\xe1\x9f\x00\x88\xc3\x22\x00\xdd\xfb\x7f\xfe\xff\xff\xc3\x3f\x01\x10\x87\x05\x00\xba\xf7"
    "\xff\xfc\xff\xff\x87\x7f\x02\x20\x0e\x0b\x00\x74\xef\xff\xf9\xff\xff\x0f\xff\x04\x40\x1c\x16\x00\xe8\xde"
    "\xff\xf3\xff\xff\x1f\xfe\x09\x80\x38\x2c\x00\xd0\xbd\xff\xe7\xff\xff\x3f\xfc\x13\x00\x71\x58\x00\xa0\x7b"
    "\xff\xcf\xff\xff\x7f\xf8\x27\x00\xe2\xb0\x00\x40\xf7\xfe\x9f\xff\xff\xff\xf0\x4f\x00\xc4\x61\x01\x80\xee"
    "\xfd\x3f\xff\xff\xff\xe1\x9f\x00\x88\xc3\x02\x00\xdd\xfb\x7f\xfe\xff\xff\xc3\x3f\x01\x10\x87\x05\x00\xba"
    "\xf7\xff\xfc\xff\xff\x87\x7f\x02\x20\x0e\x0b\x00\x74\xef\xff\xf9\xff\xff\x0f\xff\x04\x40\x1c\x16\x00\xe8"
    "\xde\xff\xf3\xff\xff\x1f\xfe\x09\x80\x38\x2c\x00\xd0\xbd\xff\xcf\xff\xff\x7f\xfc\x13\x00\x71\x58\x00\xa0"
    "\x7b\xff\x0f",
    211);

TEST(HostileClientMemory, PackedBodiesAndBodiesOfMethodsNotTakenCostTheBackendNoMemory) {
    const LoopbackBackend backend;
    const RestPlayer warm(OverHttp(backend.Port()));
    const long before = ResidentKb();

    // Each attacker sends as long as the backend reads, 64 MB at most, or 20 s.
    const auto flood = [port = backend.Port()](std::string head, std::string piece) {
        RawConnection connection(port);
        bool open = connection.Send(head);
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (size_t sent = 0; open && sent < (64u << 20) && std::chrono::steady_clock::now() < deadline;
             sent += piece.size())
            open = connection.Send(piece);
        connection.ReadAll(20s);
    };
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'c') + "\r\n";
    std::vector<std::thread> attackers;
    for (int i = 0; i < 4; ++i) {
        attackers.emplace_back(flood,
                               fmt::format("PUT /api/player/action HTTP/1.1\r\nHost: here\r\nContent-Encoding: "
                                           "br\r\nContent-Length: {}\r\n\r\n",
                                           PackedZeros.size()),
                               PackedZeros);
    }
    for (const char* method : {" PUT", "PUT\t", " PATCH"}) {
        attackers.emplace_back(
            flood, fmt::format("{} /api/player HTTP/1.1\r\nHost: here\r\nTransfer-Encoding: chunked\r\n\r\n", method),
            chunk);
    }
    attackers.emplace_back(flood, " POST /api/player HTTP/1.1\r\nHost: here\r\nTransfer-Encoding: chunked\r\n\r\n1;",
                           std::string(0x10000, 'e'));
    attackers.emplace_back(flood, "PRI /api/player HTTP/1.1\r\nHost: here\r\n\r\n", std::string(0x10000, 'p'));

    std::atomic<bool> done = false;
    std::atomic<long> peak = before;
    std::thread watch([&] {
        while (!done) {
            peak = std::max(peak.load(), ResidentKb());
            std::this_thread::sleep_for(10ms);
        }
    });
    // A new player logs in and buys meanwhile.
    const RestPlayer newcomer(OverHttp(backend.Port()));
    const auto bought = newcomer.Post(
        "api/player/action",
        Json::Serialize(ActionRequest{.action_name = ActionPaths::BuyItem,
                                      .parameters = GetParams(BuyItemActionData{"orders", "chest_bronze"})}));
    for (auto& attacker : attackers) attacker.join();
    done = true;
    watch.join();
    const long after = ResidentKb();
    std::printf("%ld kB resident before, %ld kB at the peak, %ld kB after\n", before, peak.load(), after);

    EXPECT_EQ(bought.status, 200) << bought.body;
    if (!MemoryIsMeasurable) return;
    EXPECT_LT(peak - before, 16 * 1024);
    EXPECT_LT(after - before, 16 * 1024);
}

}  // namespace
}  // namespace Server
