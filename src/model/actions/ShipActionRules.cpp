/*
 * Checks the ship, gun, part and skin that a request names, then passes the work to the ship
 * handlers or to the skin's static entry. InstallSkin and ChangeCurrentShip have nothing behind
 * them and write the document themselves. They are also the only ones here that look into the
 * player's document for ownership; the gun and purchase rules check only that the static data
 * knows the thing.
 */
#include "base/Lists.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/actions/ActionRules.h"
#include "model/rules/ShipsHandlers.h"

namespace Moravel::Models::ActionRules {
namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsSkinKind(std::string_view name) {
    return IsOneOf(name, {SkinKind::Skins, SkinKind::Flags});
}

// Null for an unknown ship as well as for an unknown gun, so callers need a single test for both.
const CannonData* FindCannon(const PlayerData& player, int shipId, std::string_view position,
                             std::string_view calibre) {
    const MoravelData* ship = player.Common().GetShipDataSafe(shipId);
    return ship ? ship->FindCannon(position, calibre) : nullptr;
}

const SkinItemData* FindSkinItem(const CommonData& common, const SkinActionData& data) {
    const auto ship = std::ranges::find(common.SkinsData, data.shipId, &ShipSkinsData::Id);
    // The end test must come before `ship` is dereferenced. The kind test leaves flags as the only
    // other choice below.
    if (ship == common.SkinsData.end() || !IsSkinKind(data.kindName)) return nullptr;
    const auto& items = data.kindName == SkinKind::Skins ? ship->Skins : ship->Flags;
    // The index comes straight from the request, hence ElementAt and a pointer in place of a plain
    // subscript.
    return ElementAt(items, data.skinIdx);
}

}  // namespace

TransactionResult UpgradePart(PlayerData& player, const UpgradePartActionData& data) {
    // The match is exact: "hull" passes and "Hull" does not.
    if (!IsOneOf(data.partName, {PartNames::Hull, PartNames::Sail, PartNames::Handweel})) {
        return TransactionResult::Fail("No such part");
    }
    return ShipsHandlers::UpgradePart(player, data.shipId, data.partName);
}

TransactionResult UpgradeWeapon(PlayerData& player, const UpgradeWeaponActionData& data, bool chanceResult) {
    const CannonData* cannon = FindCannon(player, data.shipId, data.weaponType, data.weaponKalibr);
    // Finding the gun vouches for ship, position and calibre, but not for the characteristic,
    // which is tested by itself.
    if (!cannon || !IsOneOf(data.weaponChar, {WeaponChars::Damage, WeaponChars::Range, WeaponChars::Reload})) {
        return TransactionResult::Fail("No such gun");
    }
    // A lost roll is no refusal at this point: the handler is called either way and gets the
    // outcome.
    return ShipsHandlers::UpgradeWeapon(player, data.shipId, data.weaponType, data.weaponKalibr, data.weaponChar,
                                        *cannon, chanceResult);
}

TransactionResult InstallPart(PlayerData& player, const PartActionData& data) {
    if (!FindCannon(player, data.shipId, data.position, data.caliber)) return TransactionResult::Fail("No such gun");
    return ShipPartHandlers::InstallPart(player, data.shipId, data.position, data.caliber);
}

TransactionResult BuyPremiumPart(PlayerData& player, const PartActionData& data) {
    const CannonData* cannon = FindCannon(player, data.shipId, data.position, data.caliber);
    if (!cannon) return TransactionResult::Fail("No such gun");
    // The price is that of the static data; the request has no say in it.
    return ShipPartHandlers::BuyPremiumPart(player, data.shipId, data.position, data.caliber, cannon->Price);
}

TransactionResult BuySkin(PlayerData& player, const SkinActionData& data) {
    const SkinItemData* item = FindSkinItem(player.Common(), data);
    return item ? item->Buy(player) : TransactionResult::Fail("No such skin");
}

TransactionResult InstallSkin(PlayerData& player, const SkinActionData& data) {
    // Comes first because the kind becomes part of the path read next.
    if (!IsSkinKind(data.kindName)) return TransactionResult::Fail("No such skin");
    // The `optional` separates a list that is missing, answered with "Not found ship", from one
    // that is empty, answered with "Skin not bought".
    const auto owned = player.Read<std::optional<std::vector<int>>>(ShipPath(data.shipId, data.kindName));
    if (!owned) return TransactionResult::Fail("Not found ship");
    if (std::ranges::count(*owned, data.skinIdx) == 0) return TransactionResult::Fail("Skin not bought");
    // The list of owned indexes and the index in use lie under different keys. With [0, 2] owned,
    // index 2 is written to this field and index 1 is refused.
    const char* field = data.kindName == SkinKind::Skins ? SkinField::Skins : SkinField::Flags;
    return player.Update(ShipPath(data.shipId, field), data.skinIdx);
}

TransactionResult ChangeCurrentShip(PlayerData& player, const ChangeCurrentShipActionData& data) {
    // A ship counts as owned when the document has an entry for it. Without this test
    // `currentShip` could point at a ship that the player lacks.
    if (player.Find(ShipPath(data.shipId)).IsNull()) return TransactionResult::Fail("You should buy ship to select it");
    return player.Update("currentShip", data.shipId);
}

}  // namespace Moravel::Models::ActionRules
