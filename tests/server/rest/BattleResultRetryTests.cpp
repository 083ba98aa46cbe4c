#include <gmock/gmock.h>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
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
// again, under one key, until the backend says it is stored, and it is stored once. So it does through a refusal of
// the sender, the address or the moment. Only a refusal of the result itself is not sent again.
TEST_F(RoomResults, AResultIsSentAgainUntilTheBackendSaysItIsStoredAndIsStoredOnce) {
    // How HttpTransport reports a backend it could not reach, and an answer that never came.
    const std::string connection = "Connection", read = "Read";
    const std::vector<Case> cases{
        {"disk full", {{{500, "database or disk is full"}}, {{500, "database or disk is full"}}}, true, 3},
        {"backend restarting", {{{0, connection}}, {{503, ""}}}, true, 3},
        {"refused for what it holds", {{{400, "Not a possible battle result"}}}, false, 1},
        {"wrong room key", {{{401, "Wrong room server key"}}, {{401, "Wrong room server key"}}}, true, 3},
        {"wrong address", {{{404, "No such path"}}}, true, 2},
        {"too many unpaid", {{{409, "Too many unpaid results"}}}, true, 2},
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
// answer was lost, or was turned away for a wrong room key or address. It is on disk from the moment the room was told
// of it, before any sending.
TEST_F(RoomResults, AResultUnstoredWhenTheRoomServerStopsIsSentAgainFromItsFolderWhenItStartsThere) {
    const std::vector<std::pair<const char*, Failure>> cases{
        {"never reached", {{0, "Connection"}}},
        {"stored, answer lost", {{0, "Read"}, Failure::Before}},
        {"wrong room key", {{401, "Wrong room server key"}}},
        {"wrong address", {{404, "No such path"}}},
    };
    int results = 0;
    for (const auto& [name, failure] : cases) {
        SCOPED_TRACE(name);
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
            for (int waited = 0; calls < 2 && waited < 10'000; ++waited) std::this_thread::sleep_for(1ms);
            EXPECT_GE(calls, 2) << "sent again";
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

// A room server stopped for longer than a battle token lasts still has the results it kept stored, once; the token
// must still be one that the backend issued.
TEST_F(RoomResults, AKeptResultIsStoredOnceHoweverLongAgoItsBattleTokenRanOut) {
    const auto token = Json::Deserialize<ServiceTokenResponse>(player.Get("api/auth/battle").body).battle_token;
    clock.Skip(TimeSpan::FromDays(3));
    Request request{"POST", RoomCalls::OutcomePath, RoomKey,
                    RoomCalls::ToBody(RoomCalls::Outcome{token, Victory(100)})};
    request.idempotencyKey = "kept-for-days";
    EXPECT_EQ(http(request).status, 200);
    EXPECT_EQ(http(request).status, 200);
    EXPECT_THAT(player.State().BattleResults, testing::SizeIs(1));

    const std::string forged = token.substr(0, token.rfind('.') + 1) + "forged";
    request.body = RoomCalls::ToBody(RoomCalls::Outcome{forged, Victory(100)});
    request.idempotencyKey = "forged";
    EXPECT_EQ(http(request).status, 401);
    EXPECT_THAT(player.State().BattleResults, testing::SizeIs(1));
}

/// A folder of kept results beside each entry that cannot be one.
struct Entry {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

// Whatever else lies in the folder, the room server starts within moments, sends the intact results once, and sets
// each entry that cannot be a result aside with a line that names it; the one it reads is no larger than a result.
TEST_F(RoomResults, AnEntryOfTheFolderThatCannotBeAResultIsSetAsideAndTheRestAreStored) {
    const std::vector<Entry> entries{
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
        {"a FIFO", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"an endless device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a file larger than any result",
         [](const auto& path) {
             std::ofstream(path).close();
             std::filesystem::resize_file(path, 300 << 20);
         }},
    };
    int results = 0;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        const TempFolder kept;
        const auto token = Json::Deserialize<ServiceTokenResponse>(player.Get("api/auth/battle").body).battle_token;
        {
            const Transport gone = [](const Request&) { return Response{0, "Connection"}; };
            RestBattleBackend rooms(gone, RoomKey, kept.Path(), 1h);
            rooms.ApplyBattle(token, Victory(100), [](auto) {});
        }
        const auto odd = kept.Path() / (Guid::New().ToString() + ".result");
        entry.make(odd);

        testing::internal::CaptureStderr();
        {
            RestBattleBackend rooms(http, RoomKey, kept.Path(), 1ms, 4ms);
            for (int waited = 0; std::ssize(player.State().BattleResults) == results && waited < 1000; ++waited)
                std::this_thread::sleep_for(10ms);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(player.State().BattleResults, testing::SizeIs(++results));
        EXPECT_THAT(said, testing::HasSubstr(odd.string() + " cannot be a kept battle result"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(odd)));
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(kept.Path() / "set-aside" / odd.filename())));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept.Path()), {}), 1) << "only the set-aside";
    }
}

// One that cannot be kept in its folder at all says so at once, in one line, and lets its threads go.
TEST_F(RoomResults, AFolderThatIsAPlainFileIsRefusedInOneLine) {
    const TempFolder folder;
    const auto plain = folder.Path() / "room-results";
    std::ofstream(plain) << "not a folder";
    try {
        RestBattleBackend rooms(http, RoomKey, plain);
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("cannot keep battle results in " + plain.string()));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("\n")));
    }
}

// A folder where nothing can be written (one the process may not write, even as root, or a full disk) is named at the
// start, and each result is then safe only once the backend has it, as without a folder.
TEST_F(RoomResults, AFolderWhereNothingCanBeWrittenIsNamedAtTheStart) {
    const std::filesystem::path unwritable = "/proc/self";
    testing::internal::CaptureStderr();
    std::promise<BackendReply<std::monostate>> reply;
    {
        RestBattleBackend rooms(http, RoomKey, unwritable, 1ms, 4ms);
        const auto token = Json::Deserialize<ServiceTokenResponse>(player.Get("api/auth/battle").body).battle_token;
        rooms.ApplyBattle(token, Victory(100), [&](auto answer) { reply.set_value(answer); });
        auto answer = reply.get_future();
        ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
        EXPECT_TRUE(answer.get().value.has_value());
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("cannot keep battle results in " + unwritable.string()));
    EXPECT_THAT(player.State().BattleResults, testing::SizeIs(1));
}

}  // namespace
}  // namespace Server
