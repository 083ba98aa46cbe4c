/*
 * Applies workshop actions to a player: timed part upgrades, weapon upgrades whose roll is made by
 * the caller, and the buying and mounting of gun parts. Each action reads the state at a document
 * path, refuses if it is absent, and writes its change back through PlayerData::Update. Where
 * there is a price, it is paid before the state is written, so a refused payment leaves the stored
 * state as it was.
 */
#include "model/rules/ShipsHandlers.h"

#include "base/Log.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"

namespace Moravel::Models {

namespace ShipsHandlers {

TransactionResult UpgradePart(PlayerData& player, int shipId, std::string_view partName) {
    const std::string path = ShipPath(shipId, partName);
    auto state = player.Read<std::optional<PartLevelState>>(path);
    if (!state) return TransactionResult::Fail(fmt::format("Cant find ship {} {}", shipId, partName));

    const bool instant = state->IsUpgrading(player);
    // A running upgrade is priced at the stored level, a new one at the level after it: with Level
    // 3 stored, finishing looks up level 3 and starting looks up level 4.
    const PartLevelData* next = GetPartLevelData(player.Common(), shipId, partName, state->Level + (instant ? 0 : 1));
    if (!next) return TransactionResult::Fail("No next level");

    TransactionResult result = MakePay(player, instant, *state, *next);
    // MakePay changes only the local copy, so the new state reaches the document here, and only
    // once it is paid for.
    if (result.Success) result += player.Update(path, *state);
    return result;
}

TransactionResult UpgradeWeapon(PlayerData& player, int shipId, std::string_view weaponType,
                                std::string_view weaponKalibr, std::string_view weaponChar,
                                const CannonData& cannonData, bool chanceResult) {
    const std::string path = fmt::format("ships/{}/{}/{}/{}", shipId, weaponType, weaponKalibr, weaponChar);
    auto state = player.Read<std::optional<LevelState>>(path);
    if (!state) return TransactionResult::Fail("Cant find state " + path);

    const PricePtr price = cannonData.GetPrice(weaponChar, state->Level + 1);
    // A missing price means that there is no further level. It has to be ruled out before Pay is
    // called through the pointer.
    if (!price) return TransactionResult::Fail("No next level");
    const TransactionResult payment = price->Pay(player);
    if (!payment.Success) return TransactionResult::Fail("Cant Pay the Price!");
    // The price is gone by now, and the stored level is left as it is.
    if (!chanceResult) return TransactionResult::Ok("You lose");

    state->Upgrade();
    return payment + player.Update(path, *state);
}

// An unknown ship is logged, while an unknown part name gives null silently. UpgradePart reports
// both as "No next level".
const PartLevelData* GetPartLevelData(const CommonData& common, int shipId, std::string_view partName, int level) {
    const MoravelData* ship = common.GetShipDataSafe(shipId);
    if (!ship) {
        Log::Error("Error in upgradePart: no ship with id = {}", shipId);
        return nullptr;
    }
    if (partName == PartNames::Hull) return ship->Hull[level];
    if (partName == PartNames::Sail) return ship->Sail[level];
    if (partName == PartNames::Handweel) return ship->Handweel[level];
    return nullptr;
}

// Leaves `state` untouched when the payment fails, and never writes it to the document: that is up
// to the caller.
TransactionResult MakePay(PlayerData& player, bool instant, PartLevelState& state, const PartLevelData& nextLevel) {
    if (instant) {
        // The ratio has to be taken before Speedup changes the state that it is computed from.
        TransactionResult payment = RatioPriceWrapper(nextLevel.Instant).Pay(player, state.GetRatio(player, nextLevel));
        if (!payment.Success) return TransactionResult::Fail("Instant Pay result Success is false");
        state.Speedup();
        return payment;
    }
    TransactionResult payment = PayPrice(nextLevel.Price, player);
    if (!payment.Success) return TransactionResult::Fail("Pay result Success is false");
    state.Upgrade(player, nextLevel);
    return payment;
}

}  // namespace ShipsHandlers

namespace ShipPartHandlers {
namespace {

TransactionResult NoPartState(int shipId, std::string_view partName) {
    return TransactionResult::Fail(fmt::format("No part state {} on ship {}", partName, shipId));
}

}  // namespace

TransactionResult InstallPart(PlayerData& player, int shipId, std::string_view partName,
                              std::string_view activatingPartName) {
    const std::string path = ShipPath(shipId, partName);
    const auto mount = player.Read<std::optional<MountState>>(path);
    if (!mount) return NoPartState(shipId, partName);
    if (!mount->Has(activatingPartName)) return TransactionResult::Fail("Not purchased");
    // Writes the installed name alone, so the list of purchased parts is not touched.
    return player.Update(path + "/installed", activatingPartName);
}

TransactionResult BuyPremiumPart(PlayerData& player, int shipId, std::string_view partName,
                                 std::string_view premiumPartName, const PricePtr& premiumPartPrice) {
    const std::string path = ShipPath(shipId, partName);
    auto mount = player.Read<std::optional<MountState>>(path);
    if (!mount) return NoPartState(shipId, partName);
    // Tested before paying, so that a repeated purchase is refused without a second charge.
    if (mount->Has(premiumPartName)) return TransactionResult::Fail("Already purchased");
    if (!premiumPartPrice) return TransactionResult::Fail();

    const TransactionResult payment = premiumPartPrice->Pay(player);
    if (!payment.Success) return TransactionResult::Fail("No money");
    mount->Buy(std::string(premiumPartName));
    // Only the list of available parts is written. The new part is not mounted until InstallPart
    // is called for it.
    return payment + player.Update(path + "/available", mount->Available);
}

}  // namespace ShipPartHandlers
}  // namespace Moravel::Models
