#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <set>

#include "backend/http/HttpAdv.h"
#include "base/Strings.h"
#include "model/actions/ActionRules.h"
#include "platform/http/HttpClient.h"
#include "platform/scene/Engine.h"
#include "server/rest/BackendFixture.h"
#include "support/Relay.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

/// A proxy on loopback that keeps its clients' connections open between requests, as proxies in front of a backend
/// do, and reaches the backend with a connection for each. The first time that it carries a request of a path and
/// id, it lets the backend serve it and then closes the client's connection before a byte of the answer.
class DroppingProxy {
public:
    DroppingProxy(int backendPort, std::string droppedPath)
        : _droppedPath(std::move(droppedPath)),
          _relay(backendPort, [this](const std::string& request) { return Route(request); }, true) {}

    int Port() const { return _relay.Port(); }
    /// How many requests of the dropped path reached the backend.
    int Carried() const { return _carried; }

private:
    Relay::Fate Route(const std::string& request) {
        if (!Relay::PathStarts(request, _droppedPath)) return Relay::Fate::Pass;
        ++_carried;
        const std::string id = Relay::HeaderValue(request, Quorvane::HttpAdv::HEADER_X_CORRELATION_ID);
        const std::scoped_lock lock(_mutex);
        return _dropped.insert(id).second ? Relay::Fate::LoseAnswer : Relay::Fate::Pass;
    }

    const std::string _droppedPath;
    std::atomic<int> _carried = 0;
    std::mutex _mutex;
    std::set<std::string> _dropped;
    Relay _relay;  // Last: its threads use the members above.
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
