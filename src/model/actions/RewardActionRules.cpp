/*
 * Connects the actions that give a player something with the static data that describes it. The
 * shop, chest, daily gift and reward rules look up an entry by the request's name or id and let
 * that entry do the work. Battle results go through two steps: PayBattleResults turns the stored
 * ones into awards and rewrites the list, and ApplyBattleResult writes such an answer into a
 * document and empties the list there.
 */
#include "base/Log.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/actions/ActionRules.h"
#include "model/rules/BattleAwards.h"

namespace Moravel::Models::ActionRules {
namespace {

using StoredResults = std::vector<::Contracts::BattleStoreResult>;

constexpr char BattleResultsPath[] = "battleResults";

// The pointer leads into the static data and is not owned by the caller. Among equal ids the first
// of the list wins.
const DailyGiftData* FindDailyGift(const CommonData& common, int dailyId) {
    const auto found = std::ranges::find(common.DailyAwards, dailyId, &DailyGiftData::Id);
    if (found != common.DailyAwards.end()) return &*found;
    return common.Awards.Daily.Id == dailyId ? &common.Awards.Daily : nullptr;
}

}  // namespace

bool IsStoreAvailable(std::string_view shopName) {
    if (shopName == ShopNames::Shipyard || shopName == ShopNames::Orders) return true;
    Log::Error("BuyItemAction: Store {} is not available!", shopName);
    return false;
}

TransactionResult BuyItem(PlayerData& player, const BuyItemActionData& data, bool forShards) {
    if (!IsStoreAvailable(data.shopName)) return TransactionResult::Fail();
    // Holds only because of the check above: whatever is not the shipyard must be the orders shop.
    const Shop& shop = data.shopName == ShopNames::Shipyard ? player.Common().ShipyardShop : player.Common().Orders;
    const ShopItem* item = shop.Find(data.itemName);
    return item ? item->Buy(player, forShards) : TransactionResult::Fail();
}

TransactionResult OpenChest(PlayerData& player, const OpenChestActionData& data, int range) {
    const ChestData* chest = player.Common().Chests.Find(data.chestName);
    if (!chest) return TransactionResult::Fail("Not available such chest " + data.chestName);
    return chest->Open(player, data.force, {.Range = range});
}

TransactionResult TakeDaily(PlayerData& player, const TakeDailyActionData& data) {
    const DailyGiftData* gift = FindDailyGift(player.Common(), data.dailyId);
    return gift ? gift->Take(player, data.commercial) : TransactionResult::Fail("No such daily gift");
}

// A new reward type needs a branch here and an entry in the runner's table; with only the entry it
// would fail without a message.
TransactionResult TakeReward(PlayerData& player, std::string_view rewardType) {
    const AwardsData& awards = player.Common().Awards;
    if (rewardType == RewardType::FreeGold) return awards.FreeGold.Take(player);
    if (rewardType == RewardType::Commercial) return awards.Commercial.Take(player);
    if (rewardType == RewardType::Corsair21) return awards.Corsair21.Take(player);
    if (rewardType == RewardType::Corsair7) return awards.Corsair7.Take(player);
    return TransactionResult::Fail();
}

TransactionResult CommercialView(PlayerData& player, std::string_view commercialType) {
    if (commercialType != CommercialType::FreeGold) return TransactionResult::Fail();
    return player.Common().Awards.FreeGold.Counters.UserViews.Change(player, 1);
}

TransactionResult PayBattleResults(PlayerData& player, const ApplyBattleResultData& data,
                                   const std::vector<bool>& paid) {
    // A battle fought without a ship, or at the last level, fails in part. It is paid all the same, and only once.
    TransactionResult result = TransactionResult::Ok();
    StoredResults left;
    // A copy, so the loop is not disturbed by what the awards write to the document.
    const auto stored = player.Read<StoredResults>(BattleResultsPath);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // With three stored results and `paid` = {true, false}, the first is paid, the second
        // kept, and the third paid because the flags have run out.
        if (i < paid.size() && !paid[i]) {
            left.push_back(stored[i]);
            continue;
        }
        // `result` starts as a success, and |= can never take that away.
        result |= BattleAwards::Apply(player, stored[i], data);
    }
    result |= player.Update(BattleResultsPath, left);
    return result;
}

void ApplyBattleResult(PlayerData& player, const TransactionResult& answer) {
    // A refused answer leaves the list as it is, so the results are still there for a later one.
    if (!answer.Success) return;
    player.ApplyTransaction(answer);
    // Comes last, so that the empty list replaces any list that the answer itself has written.
    player.Update(BattleResultsPath, StoredResults());
}

}  // namespace Moravel::Models::ActionRules
