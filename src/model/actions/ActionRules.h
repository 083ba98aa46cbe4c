#pragma once

#include "model/ModelFwd.h"
#include "model/TransactionResult.h"
#include "model/actions/ActionData.h"

/// The rule of each player action. The backend runs it on its document, and the game runs it again on its own copy
/// once the backend has accepted. Prices come from the static data; names and indexes are checked before use.
namespace Moravel::Models::ActionRules {

/// In UTF-16 code units.
inline constexpr int NAME_LENGTH_RESTRICTION = 70;

TransactionResult UpgradePart(PlayerData& player, const UpgradePartActionData& data);
/// `chanceResult` is the backend's roll, from the "chance_result" of its answer's `Result`.
TransactionResult UpgradeWeapon(PlayerData& player, const UpgradeWeaponActionData& data, bool chanceResult);
TransactionResult InstallPart(PlayerData& player, const PartActionData& data);
TransactionResult BuyPremiumPart(PlayerData& player, const PartActionData& data);
TransactionResult BuySkin(PlayerData& player, const SkinActionData& data);
TransactionResult InstallSkin(PlayerData& player, const SkinActionData& data);
TransactionResult ChangeCurrentShip(PlayerData& player, const ChangeCurrentShipActionData& data);

/// Whether items can be bought from this shop; logs an error when not.
bool IsStoreAvailable(std::string_view shopName);
/// `forShards` gives the item for nothing: it is for the game's own copy, after the shipyard has built a ship.
TransactionResult BuyItem(PlayerData& player, const BuyItemActionData& data, bool forShards = false);
/// `range` is the backend's roll, from its answer's `Info`.
TransactionResult OpenChest(PlayerData& player, const OpenChestActionData& data, int range);
/// The gifts are those of "daily_awards" with the id, or else the awards data's own if that has it.
TransactionResult TakeDaily(PlayerData& player, const TakeDailyActionData& data);
TransactionResult TakeReward(PlayerData& player, std::string_view rewardType);
TransactionResult CommercialView(PlayerData& player, std::string_view commercialType);

/// The backend's half: pays each stored result once and takes it off the list; those whose entry of `paid` is false
/// stay. Every one is paid when `paid` is shorter. Always succeeds.
TransactionResult PayBattleResults(PlayerData& player, const ApplyBattleResultData& data,
                                   const std::vector<bool>& paid = {});
/// The game's half: writes an accepted answer into the document and empties the list.
void ApplyBattleResult(PlayerData& player, const TransactionResult& answer);

TransactionResult ChangeName(PlayerData& player, const ChangeNameActionData& data);
/// Empties the list even when a message fails, and then fails.
TransactionResult ApplyMessages(PlayerData& player);
/// Fails while the player has a snapshot of the running period.
TransactionResult InitTops(PlayerData& player, const TopsActionData& data);
TransactionResult EnterTops(PlayerData& player, const TopsActionData& data);

}  // namespace Moravel::Models::ActionRules
