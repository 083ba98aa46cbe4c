#include <gmock/gmock.h>

#include "server/rest/Leaderboards.h"
#include "server/rest/PlayerActions.h"
#include "server/rest/Request.h"
#include "support/StoredPlayer.h"
#include "support/TempFolder.h"

namespace Server {
namespace {

// A document that does not fit the typed view gives an empty one, which knows no unpaid results: a new result must
// not be stored over them.
TEST(StoringABattleResult, KeepsTheUnpaidResultsOfADocumentThatDoesNotRead) {
    const CommonData& common = SharedCatalogue().Common();
    TempFolder folder;
    ManualClock clock{DateTime::FromParts(2030, 1, 2, 12)};
    Database database(folder.Path() / "players.db");
    Leaderboards leaderboards(database, common, clock);
    PlayerActions actions(SharedCatalogue(), leaderboards, Random(1));

    ::Contracts::BattleResult result;
    result.Ship = -1;
    result.Statistics = {.Win = true, .Kills = 1, .Damage = 100};
    Account account("player-1", common, clock);
    ASSERT_TRUE(account.player.SetUser(Json::FromObject(common.UserTemplate)));
    actions.StoreBattleResult(account, result);
    actions.StoreBattleResult(account, result);
    ASSERT_THAT(account.player.Player().BattleResults, testing::SizeIs(2));

    ASSERT_TRUE(account.player.Update("money", JsonValue::Parse("[]")).Success);
    EXPECT_FALSE(account.player.PlayerFits());
    EXPECT_THROW(actions.StoreBattleResult(account, result), Refusal);
    EXPECT_EQ(account.player.Find("battleResults").Size(), 2u);
}

}  // namespace
}  // namespace Server
