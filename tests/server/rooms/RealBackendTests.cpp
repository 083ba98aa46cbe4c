/*
 * Runs the room server against a backend reached through RestBattleBackend or a whole Host, so
 * that tokens, entry and results pass between the two for real. The first two tests start a Host
 * on a temporary folder, fetch a battle token over HTTP and enter a room with it, then look in the
 * account for the stored result. SlowBackend instead answers the backend's calls itself and can
 * hold one back, to show that a room waiting for its entry does not stop the others. Host and
 * tests share the manual server clock, so tokens age and battles start when it is skipped.
 */
#include <condition_variable>

#include "RoomServerFixture.h"
#include "server/Host.h"
#include "server/rest/RestBattleBackend.h"
#include "server/rest/RoomCalls.h"
#include "support/RestPlayer.h"
#include "support/TempFolder.h"

namespace Server {
namespace {

using namespace ::Contracts;
using testing::IsEmpty;

using RoomsWithTheRealBackend = RoomServerFixture;

TEST_F(RoomsWithTheRealBackend, OnlyAPlayersOwnFreshBattleTokenEntersAndTheResultIsStoredOnce) {
    const TempFolder folder;
    const Host host({.dataDir = folder.Path()}, serverClock);
    const RestPlayer account(OverHttp(host.BackendPort()));
    const auto battleToken = [&] {
        return Json::Deserialize<ServiceTokenResponse>(account.Get("api/auth/battle").body);
    };
    const std::string stale = battleToken().battle_token;
    // Six minutes are enough for the first token to expire, while the one fetched next is fresh.
    serverClock.Skip(6 * 60);
    const auto tokens = battleToken();

    ScriptedPlayer& ann = Add("ann");
    ann.token = tokens.battle_token;
    // Two different limits: the room takes 4 clients, while the battle is for 10 ships, and bots
    // fill what is left. That is why 10 spawns are expected below with one player inside.
    ann.room.MaxPlayers = 4;
    ann.room.Properties.Set("MaxPlayers", 10);
    ann.Connect(host.RoomsPort());
    Until([&] { return !ann.Heard<GatheringEvent>().empty(); });

    const std::string access = account.session.tokens.access_token;
    // The forged token joins the head and payload of a good one to the signature of another: from
    // a.b.c and d.e.f it makes a.b.f. The token already in the room is valid in itself and is
    // refused because Ann is using it.
    const std::pair<const char*, std::string> intruders[] = {
        {"an expired token", stale},
        {"a forged one",
         tokens.battle_token.substr(0, tokens.battle_token.rfind('.')) + access.substr(access.rfind('.'))},
        {"another kind", access},
        {"the profile token", tokens.profile_token},
        {"one already in the room", tokens.battle_token},
        {"none at all", ""},
    };
    for (const auto& [what, token] : intruders) {
        SCOPED_TRACE(what);
        ScriptedPlayer& intruder = Add(what);
        // Cleared so that the intruder gets into the room first and then sends the token under
        // test itself.
        intruder.token = "";
        intruder.room.MaxPlayers = 4;
        intruder.Connect(host.RoomsPort());
        Until([&] { return intruder.client.InRoom(); });
        intruder.Send(EnteredOperation{.BattleToken = token});
        // Each intruder is thrown out before the next one comes, so they do not fill up the room
        // of 4.
        Until([&] { return intruder.failure.has_value(); });
        EXPECT_EQ(intruder.failure, Rooms::DisconnectCause::DisconnectByServer);
    }
    EXPECT_FALSE(ann.failure);

    serverClock.Skip(10);
    Until([&] { return !ann.Heard<WindStartEvent>().empty(); });
    EXPECT_THAT(ann.Heard<SpawnEvent>(), testing::SizeIs(10));
    ann.client.LeaveRoom();
    Until([&] { return !account.State().BattleResults.empty(); });
    EXPECT_THAT(account.State().BattleResults, testing::SizeIs(1)) << "nobody else entered on the account's tokens";
}

TEST_F(RoomsWithTheRealBackend, ARamReportedAtAnyWildSpeedLeavesAResultTheBackendTakes) {
    const TempFolder folder;
    const Host host({.dataDir = folder.Path()}, serverClock);
    const RestPlayer account(OverHttp(host.BackendPort()));
    ScriptedPlayer& ann = Add("ann");
    ann.token = Json::Deserialize<ServiceTokenResponse>(account.Get("api/auth/battle").body).battle_token;
    ann.Connect(host.RoomsPort());
    Until([&] { return !ann.Heard<GatheringEvent>().empty(); });
    serverClock.Skip(10);
    Until([&] { return !ann.Heard<WindStartEvent>().empty(); });

    // Her client is the master, and reports a bot's ram into her.
    const auto spawns = ann.Heard<SpawnEvent>();
    // Ann is the only player, so any other ship is a bot's.
    const auto bot = std::ranges::find_if(spawns, [&](const SpawnEvent& spawn) { return spawn.PlayerId != ann.Id(); });
    ASSERT_NE(bot, spawns.end());
    // Sends the ram again on each pass until a collision has counted, since a single report need
    // not take effect.
    Until([&] {
        ann.Send(BattleFixtures::Ram(bot->PlayerId, ann.Id(), 1e30f));
        Settle(ann, ann);
        return !ann.Heard<HealthAfterCollisionEvent>().empty();
    });
    ann.client.LeaveRoom();
    Until([&] { return !account.State().BattleResults.empty(); });
    // The speed of 1e30 must not reach the account as damage. That a result arrived at all shows
    // that the backend accepted it.
    EXPECT_LE(account.State().BattleResults.at(0).Stats.Damage, 100'000);
}

/// A way to the backend that answers at once, but holds the entry of any player whose token begins with "slow" for as
/// long as it is shut.
class SlowBackend : public RoomServerFixture {
protected:
    SlowBackend() { roomBackend = &rooms; }
    // An entry still being held would keep the server from finishing, so the way is opened first.
    // The server is then destroyed here because the base class outlives the members below, which
    // its calls still use.
    ~SlowBackend() override {
        Open();
        server.reset();
    }

    void Open() {
        const std::scoped_lock lock(_mutex);
        _open = true;
        _opened.notify_all();
    }

    // Runs on the server's side and not in the test's own flow, hence the lock and the atomic
    // counter. Calls other than settings and entry get an empty success.
    Response Answer(const Request& request) {
        if (request.path == RoomCalls::SettingsPath) return {200, RoomCalls::ToBody(BattleFixtures::MakeSettings(10))};
        if (request.path != RoomCalls::EntryPath) return {200, ""};
        if (RoomCalls::FromBody<RoomCalls::EntryRequest>(request.body).BattleToken.starts_with("slow")) {
            std::unique_lock lock(_mutex);
            // Counted before the wait, so that the test can tell that the call is in here. The
            // wait gives up the mutex, which lets Open() in, and returns at once if the way is
            // already open.
            ++held;
            _opened.wait(lock, [this] { return _open; });
        }
        return {200, RoomCalls::ToBody(BattleInput{.Ships = backend.ships, .AvailableSpawns = 1})};
    }

    std::atomic<int> held = 0;
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
    // Declared last, so it is destroyed before the mutex and the condition that its callback uses.
    RestBattleBackend rooms{[this](const Request& request) { return Answer(request); }, "room-key", {}};
};

TEST_F(SlowBackend, ARoomThatWaitsForTheBackendHoldsUpNoOther) {
    ScriptedPlayer& ann = Join(Add("ann"));
    ScriptedPlayer& bob = Join(Add("bob"));
    StartBattle(ann, bob);

    ScriptedPlayer& slow = Add("slow");
    ScriptedPlayer& cat = Add("cat");
    // Different modes, both in the room's properties and in the filter, keep the two players from
    // meeting in one room.
    for (const auto& [player, mode] : {std::pair{&slow, 1}, {&cat, 2}}) {
        player->room.Properties.Set("mode", mode);
        player->filter.Set("mode", mode);
    }
    Join(slow);
    // Cat joins only once the slow entry is really being held; otherwise she might get in before
    // there is anything to wait for.
    Until([&] { return held == 1; });
    Join(cat);
    Until([&] { return !cat.Heard<GatheringEvent>().empty(); });
    // The battle that was already running must go on as well, not just new rooms.
    Sink(bob, 2, 3);
    Until([&] { return !ann.Heard<DestroyEvent>().empty(); });
    EXPECT_THAT(slow.Heard<GatheringEvent>(), IsEmpty());

    Open();
    Until([&] { return !slow.Heard<GatheringEvent>().empty(); });
    // Being held back is no failure: the slow player gets into the room late but stays connected.
    EXPECT_FALSE(ann.failure || bob.failure || cat.failure || slow.failure);
}

}  // namespace
}  // namespace Server
