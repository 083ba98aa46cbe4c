#pragma once

#include "model/ModelFwd.h"
#include "model/TransactionResult.h"

namespace Moravel::Models {

struct CannonData;
struct PartLevelData;
struct PartLevelState;

// The workshop's rules. They splice their names into document paths: ActionRules checks those that come from outside.

namespace ShipsHandlers {

/// Starts the timed upgrade of a hull, sails or wheel, or finishes the running one for its share of the instant price.
TransactionResult UpgradePart(PlayerData& player, int shipId, std::string_view partName);

/// Takes the price either way; the level rises only with `chanceResult`. A lost roll is a success, "You lose".
TransactionResult UpgradeWeapon(PlayerData& player, int shipId, std::string_view weaponType,
                                std::string_view weaponKalibr, std::string_view weaponChar,
                                const CannonData& cannonData, bool chanceResult);

/// Null for an unknown ship or part, and past the last level.
const PartLevelData* GetPartLevelData(const CommonData& common, int shipId, std::string_view partName, int level);

/// Pays for starting (or, with `instant`, finishing) an upgrade and changes `state` to match.
TransactionResult MakePay(PlayerData& player, bool instant, PartLevelState& state, const PartLevelData& nextLevel);

}  // namespace ShipsHandlers

namespace ShipPartHandlers {

/// Mounts a calibre that was bought for the gun position `partName`.
TransactionResult InstallPart(PlayerData& player, int shipId, std::string_view partName,
                              std::string_view activatingPartName);

TransactionResult BuyPremiumPart(PlayerData& player, int shipId, std::string_view partName,
                                 std::string_view premiumPartName, const PricePtr& premiumPartPrice);

}  // namespace ShipPartHandlers
}  // namespace Moravel::Models
