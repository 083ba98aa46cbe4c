#include <gmock/gmock.h>

#include <atomic>
#include <future>

#include "BackendFixture.h"
#include "server/rest/RestBattleBackend.h"
#include "support/TempFolder.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using RoomResults = BackendFixture;

/// What the way to the backend does to one of a room's requests.
struct Failure {
    enum Reach {
        /// The request never reached the backend.
        Never,
        /// The backend stored it, and then its answer was lost.
        Before,
        /// The backend was held up: it takes the request only after the one sent again has been answered.
        Late,
    };
    Response answer;
    Reach reach = Never;
};

/// What the way does to a room's battle result before it lets one through.
struct Case {
    const char* name;
    std::vector<Failure> failures;
    bool stored;
    int calls;
};

// A full disk undoes the backend's transaction and answers 500, a restarting backend answers nothing, and an answer
// may be lost after the result was stored or while a paused backend still holds it; so the room offers the result
// again, under one key, until the backend says it is stored, and it is stored once. A refusal is not sent again.
TEST_F(RoomResults, AResultIsSentAgainUntilTheBackendSaysItIsStoredAndIsStoredOnce) {
    // How HttpTransport reports a backend it could not reach, and an answer that never came.
    const std::string connection = "Connection", read = "Read";
    const std::vector<Case> cases{
        {"disk full", {{{500, "database or disk is full"}}, {{500, "database or disk is full"}}}, true, 3},
        {"backend restarting", {{{0, connection}}, {{503, ""}}}, true, 3},
        {"refused", {{{401, "The token has expired"}}}, false, 1},
        {"no answer, not stored", {{{0, read}}}, true, 2},
        {"stored, answer lost", {{{0, read}, Failure::Before}, {{0, read}, Failure::Before}}, true, 3},
        {"paused, then resumed", {{{0, read}, Failure::Late}}, true, 2},
    };
    int results = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto tokens = Json::Deserialize<ServiceTokenResponse>(player.Get("api/auth/battle").body);
        std::atomic<int> calls = 0;
        std::vector<Request> held;
        const Transport way = [&](const Request& request) {
            const int call = calls++;
            if (call >= std::ssize(test.failures)) return http(request);
            const Failure& failure = test.failures[call];
            if (failure.reach == Failure::Before) http(request);
            if (failure.reach == Failure::Late) held.push_back(request);
            return failure.answer;
        };
        std::promise<BackendReply<std::monostate>> reply;
        {
            RestBattleBackend rooms(way, RoomKey, {}, 1ms, 4ms);
            rooms.ApplyBattle(tokens.battle_token, Victory(100), [&](auto answer) { reply.set_value(answer); });
            auto answer = reply.get_future();
            ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
            EXPECT_EQ(answer.get().value.has_value(), test.stored);
        }
        EXPECT_EQ(calls, test.calls);
        for (const Request& late : held) EXPECT_EQ(http(late).status, 200) << "answered as the first time was";
        if (test.stored) ++results;
        EXPECT_THAT(player.State().BattleResults, testing::SizeIs(results));
    }
}

// A room server from before the keys sends none, and each of its results is stored as it always was.
TEST_F(RoomResults, AResultUnderAKeyIsStoredOnceAndOneWithoutAKeyEachTime) {
    const auto send = [&](const std::string& key) {
        const auto token = Json::Deserialize<ServiceTokenResponse>(player.Get("api/auth/battle").body).battle_token;
        Request request{"POST", RoomCalls::OutcomePath, RoomKey,
                        RoomCalls::ToBody(RoomCalls::Outcome{token, Victory(100)})};
        request.idempotencyKey = key;
        EXPECT_EQ(http(request).status, 200);
    };
    send("a-key");
    send("a-key");
    EXPECT_THAT(player.State().BattleResults, testing::SizeIs(1));
    send("");
    send("");
    EXPECT_THAT(player.State().BattleResults, testing::SizeIs(3));
}

TEST_F(RoomResults, AResultStillUnstoredWhenTheRoomServerStopsIsReportedLost) {
    const Transport full = [](const Request&) { return Response{500, "database or disk is full"}; };
    std::optional<BackendReply<std::monostate>> reply;
    {
        RestBattleBackend rooms(full, RoomKey, {}, 1ms, 4ms);
        rooms.ApplyBattle("a-token", Victory(100), [&](auto answer) { reply = answer; });
        std::this_thread::sleep_for(30ms);
    }
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->value.has_value());
    EXPECT_THAT(reply->error, testing::HasSubstr("lost"));
}

// A room server that stops, or is killed, before its backend has stored a result finds it in its folder when it starts
// there again, and sends it under its first key: it is stored once, also when the first sending was stored and only its
// answer was lost. It is on disk from the moment the room was told of it, before any sending.
TEST_F(RoomResults, AResultUnstoredWhenTheRoomServerStopsIsSentAgainFromItsFolderWhenItStartsThere) {
    const std::vector<Failure> cases{{{0, "Connection"}}, {{0, "Read"}, Failure::Before}};
    int results = 0;
    for (const Failure& failure : cases) {
        SCOPED_TRACE(failure.reach == Failure::Never ? "never reached" : "stored, answer lost");
        const TempFolder kept;
        const auto files = [&] { return std::distance(std::filesystem::directory_iterator(kept.Path()), {}); };
        const auto token = Json::Deserialize<ServiceTokenResponse>(player.Get("api/auth/battle").body).battle_token;
        std::optional<BackendReply<std::monostate>> before;
        {
            std::promise<void> release;
            const std::shared_future<void> released = release.get_future().share();
            std::atomic<int> calls = 0;
            const Transport way = [&, released](const Request& request) {
                released.wait();
                ++calls;
                if (failure.reach == Failure::Before) http(request);
                return failure.answer;
            };
            RestBattleBackend rooms(way, RoomKey, kept.Path(), 1ms, 4ms);
            rooms.ApplyBattle(token, Victory(100), [&](auto answer) { before = answer; });
            EXPECT_EQ(files(), 1) << "written before the room goes on";
            release.set_value();
            while (calls < 2) std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(before.has_value());
        EXPECT_THAT(before->error, testing::HasSubstr("kept in"));
        EXPECT_EQ(files(), 1);
        if (failure.reach == Failure::Before) ++results;
        EXPECT_THAT(player.State().BattleResults, testing::SizeIs(results));

        {
            RestBattleBackend rooms(http, RoomKey, kept.Path(), 1ms, 4ms);
            for (int waited = 0; files() > 0 && waited < 10'000; ++waited) std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(files(), 0);
        if (failure.reach == Failure::Never) ++results;
        EXPECT_THAT(player.State().BattleResults, testing::SizeIs(results));
    }
}

}  // namespace
}  // namespace Server
