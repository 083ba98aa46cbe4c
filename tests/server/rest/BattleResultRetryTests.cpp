#include <gmock/gmock.h>

#include <atomic>
#include <future>

#include "BackendFixture.h"
#include "server/rest/RestBattleBackend.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using RoomResults = BackendFixture;

/// What the way to the backend does to a room's battle result before it lets one through.
struct Case {
    const char* name;
    std::vector<Response> failures;
    bool stored;
    int calls;
};

// A full disk undoes the backend's transaction and answers 500, so the room offers the result again until it is
// stored, and stores it once. What was refused, or may have been stored already, is not sent twice.
TEST_F(RoomResults, AResultTheBackendCouldNotStoreIsSentAgainUntilStored) {
    // How HttpTransport reports a backend it could not reach, and an answer that never came.
    const std::string connection = "Connection", read = "Read";
    const std::vector<Case> cases{
        {"disk full", {{500, "database or disk is full"}, {500, "database or disk is full"}}, true, 3},
        {"backend restarting", {{0, connection}, {503, ""}}, true, 3},
        {"refused", {{401, "The token has expired"}}, false, 1},
        {"answer lost", {{0, read}}, false, 1},
    };
    int results = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto tokens = Json::Deserialize<ServiceTokenResponse>(player.Get("api/auth/battle").body);
        std::atomic<int> calls = 0;
        const Transport way = [&](const Request& request) {
            const int call = calls++;
            return call < std::ssize(test.failures) ? test.failures[call] : http(request);
        };
        std::promise<BackendReply<std::monostate>> reply;
        {
            RestBattleBackend rooms(way, RoomKey, 1ms, 4ms);
            rooms.ApplyBattle(tokens.battle_token, Victory(100), [&](auto answer) { reply.set_value(answer); });
            auto answer = reply.get_future();
            ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
            EXPECT_EQ(answer.get().value.has_value(), test.stored);
        }
        EXPECT_EQ(calls, test.calls);
        if (test.stored) ++results;
        EXPECT_THAT(player.State().BattleResults, testing::SizeIs(results));
    }
}

TEST_F(RoomResults, AResultStillUnstoredWhenTheRoomServerStopsIsReportedLost) {
    const Transport full = [](const Request&) { return Response{500, "database or disk is full"}; };
    std::optional<BackendReply<std::monostate>> reply;
    {
        RestBattleBackend rooms(full, RoomKey, 1ms, 4ms);
        rooms.ApplyBattle("a-token", Victory(100), [&](auto answer) { reply = answer; });
        std::this_thread::sleep_for(30ms);
    }
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->value.has_value());
    EXPECT_THAT(reply->error, testing::HasSubstr("lost"));
}

}  // namespace
}  // namespace Server
