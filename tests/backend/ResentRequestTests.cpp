#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <thread>

#include "backend/http/HttpAdv.h"
#include "base/Strings.h"
#include "model/actions/ActionRules.h"
#include "platform/http/HttpClient.h"
#include "platform/scene/Engine.h"
#include "server/rest/BackendFixture.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

/// Waits at most a minute, which only keeps a broken test from hanging.
bool Readable(int socket) {
    pollfd one{.fd = socket, .events = POLLIN, .revents = 0};
    return poll(&one, 1, 60'000) > 0;
}

/// A proxy on loopback that keeps its clients' connections open between requests, as proxies in front of a backend
/// do, and reaches the backend with a connection for each. The first time that it carries a request of a path and
/// id, it lets the backend serve it and then closes the client's connection before a byte of the answer.
class DroppingProxy {
public:
    DroppingProxy(int backendPort, std::string droppedPath)
        : _backendPort(backendPort), _droppedPath(std::move(droppedPath)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 16) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("The proxy cannot listen");
        _port = ntohs(address.sin_port);
        _accepting = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                pollfd one{.fd = _listener, .events = POLLIN, .revents = 0};
                if (poll(&one, 1, 50) <= 0) continue;
                const int client = accept(_listener, nullptr, nullptr);
                if (client >= 0) _serving.emplace_back([this, client] { Serve(client); });
            }
        });
    }
    ~DroppingProxy() {
        _accepting.request_stop();
        _accepting.join();
        close(_listener);
    }

    int Port() const { return _port; }
    /// How many requests of the dropped path reached the backend.
    int Carried() const { return _carried; }

private:
    void Serve(int client) {
        for (std::string waiting;;) {
            const std::string request = NextRequest(client, waiting);
            if (request.empty()) break;
            std::string answer = Forward(request);
            const size_t pathAt = request.find(' ') + 2;
            const bool dropped = request.compare(pathAt, _droppedPath.size(), _droppedPath) == 0;
            if (dropped) {
                ++_carried;
                const std::string id = HeaderValue(request, Quorvane::HttpAdv::HEADER_X_CORRELATION_ID);
                const std::scoped_lock lock(_mutex);
                if (_dropped.insert(id).second) break;
            }
            // The backend closes each connection after its answer; this one stays open for the next.
            if (const size_t close = answer.find("Connection: close\r\n"); close != std::string::npos)
                answer.replace(close, 19, "Connection: keep-alive\r\n");
            if (send(client, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size())) break;
        }
        close(client);
    }

    /// A whole request, head and body; empty once the client has closed the connection.
    static std::string NextRequest(int client, std::string& waiting) {
        for (;;) {
            const size_t headEnd = waiting.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const std::string length = HeaderValue(waiting.substr(0, headEnd), "Content-Length");
                const size_t whole = headEnd + 4 + (length.empty() ? 0 : std::stoul(length));
                if (waiting.size() >= whole) {
                    std::string request = waiting.substr(0, whole);
                    waiting.erase(0, whole);
                    return request;
                }
            }
            char buffer[4096];
            const ssize_t got = Readable(client) ? recv(client, buffer, sizeof buffer, 0) : 0;
            if (got <= 0) return {};
            waiting.append(buffer, static_cast<size_t>(got));
        }
    }

    static std::string HeaderValue(const std::string& head, const std::string& name) {
        for (const auto& line : Strings::Split(head, '\n')) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos && Strings::EqualsIgnoreCase(line.substr(0, colon), name))
                return std::string(Strings::Trim(line.substr(colon + 1)));
        }
        return {};
    }

    std::string Forward(const std::string& request) const {
        const int backend = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(_backendPort)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::string answer;
        if (connect(backend, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            send(backend, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            for (ssize_t got; Readable(backend) && (got = recv(backend, buffer, sizeof buffer, 0)) > 0;)
                answer.append(buffer, static_cast<size_t>(got));
        }
        close(backend);
        return answer;
    }

    const int _backendPort;
    const std::string _droppedPath;
    const int _listener;
    int _port = 0;
    std::atomic<int> _carried = 0;
    std::mutex _mutex;
    std::set<std::string> _dropped;
    std::vector<std::jthread> _serving;  // Touched only by the accepting thread, and joined after it.
    std::jthread _accepting;
};

class ResentRequest : public BackendFixture {};

TEST_F(ResentRequest, AChangeThatTheClientSendsAgainWhenItsConnectionDiesIsAppliedOnce) {
    constexpr int Buys = 10;
    const DroppingProxy proxy(backend->Port(), "api/player/action");
    Platform::Engine engine;
    auto& client = engine.Get<Platform::HttpClient>();
    const std::string url = fmt::format("http://127.0.0.1:{}/", proxy.Port());
    const std::pair<std::string, std::string> bearer = {"Authorization",
                                                        "Bearer " + player.session.tokens.access_token};
    const std::string buy = Json::Serialize(ActionRequest{
        .action_name = ActionPaths::BuyItem, .parameters = GetParams(BuyItemActionData{"orders", "chest_gold"})});
    const auto before = player.State();

    // The connection that each buy is sent on has carried a request before, so that the client may send it again.
    ASSERT_EQ(client.SendBlocking({.Url = url + "api/player", .Headers = {bearer}}).Code, 200);
    int bought = 0;
    for (int i = 0; i < Buys; ++i) {
        const auto answer =
            client.SendBlocking({.Method = Platform::HttpMethod::Post,
                                 .Url = url + "api/player/action",
                                 .Headers = {bearer,
                                             {Quorvane::HttpAdv::HEADER_X_CORRELATION_ID, Guid::New().ToString()},
                                             {"Content-Type", "application/json"}},
                                 .Body = buy});
        ASSERT_EQ(answer.Code, 200) << answer.Error << answer.Body;
        bought += Json::Deserialize<TransactionResult>(answer.Body).Success ? 1 : 0;
    }
    std::printf("%d buys, each sent again by the client: %d reached the backend, %d chests bought\n", Buys,
                proxy.Carried(), player.State().Chests.Gold - before.Chests.Gold);
    EXPECT_EQ(proxy.Carried(), 2 * Buys) << "the client did not send each buy again";
    EXPECT_EQ(bought, Buys);
    EXPECT_EQ(player.State().Chests.Gold, before.Chests.Gold + Buys);
}

}  // namespace
}  // namespace Server
