#include "RoomServerFixture.h"
#include "server/Host.h"
#include "support/RestPlayer.h"
#include "support/TempFolder.h"

namespace Server {
namespace {

using RoomsWithTheRealBackend = RoomServerFixture;

TEST_F(RoomsWithTheRealBackend, ABattleTokenEntersAndTheResultIsStoredOnce) {
    const TempFolder folder;
    const Host host({.dataDir = folder.Path()}, serverClock);
    const RestPlayer account(OverHttp(host.BackendPort()));
    const auto tokens = Json::Deserialize<ServiceTokenResponse>(account.Get("api/auth/battle").body);

    ScriptedPlayer& impostor = Add("impostor");
    impostor.token = account.session.tokens.access_token;
    impostor.Connect(host.RoomsPort());
    Until([&] { return impostor.failure.has_value(); });

    ScriptedPlayer& ann = Add("ann");
    ann.token = tokens.battle_token;
    ann.room.Properties.Set("MaxPlayers", 10);
    ann.Connect(host.RoomsPort());
    Until([&] { return !ann.Heard<::Contracts::GatheringEvent>().empty(); });
    serverClock.Skip(10);
    Until([&] { return !ann.Heard<::Contracts::WindStartEvent>().empty(); });
    EXPECT_THAT(ann.Heard<::Contracts::SpawnEvent>(), testing::SizeIs(10));

    ann.client.LeaveRoom();
    Until([&] { return !account.State().BattleResults.empty(); });
    EXPECT_THAT(account.State().BattleResults, testing::SizeIs(1));
}

}  // namespace
}  // namespace Server
