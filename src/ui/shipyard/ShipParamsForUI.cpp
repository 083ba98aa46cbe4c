/*
 * Works out the ship figures that the interface shows: gun, hull, sail and wheel values, power,
 * prices and speed. Most start from the ship's template, pick the value for the level the player
 * has reached, and add the effect of the fitted skin. A ship that the player does not own is shown
 * at level 0 and without a skin, and an unknown one mostly as zero.
 */
#include "ui/shipyard/ShipParamsForUI.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Strings.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/WindController.h"
#include "battle/ships/Ship.h"
#include "core/localization/Localization.h"
#include "model/Names.h"
#include "model/builders/ShipDummy.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"

namespace Quorvane::ShipParamsForUI {

using namespace Models;

namespace {

const MoravelData* DataOf(int shipId) {
    return BackendServices::CommonData().GetShipDataSafe(shipId);
}

const StateShip* StateOf(int shipId) {
    return BackendServices::Backend().Player().FindShip(shipId);
}

/// For both the template and the player's ship.
const auto& GunOf(const auto& ship, CannonType cannonType) {
    // One `switch` serves the template and the player's ship, because both name their guns alike.
    // The return type follows the argument: gun data for the first, gun state for the second.
    switch (cannonType) {
        case CannonType::MainFt36: return ship.Main.Ft36;
        case CannonType::MainFt42: return ship.Main.Ft42;
        case CannonType::SupportFt8: return ship.Support.Ft8;
        case CannonType::SupportFt14: return ship.Support.Ft14;
    }
    throw std::out_of_range("cannonType");
}

CannonType MainGunOf(const StateShip* ship) {
    // A ship that the player does not own is shown with the 36-foot gun.
    return !ship || ship->Main.Installed == Calibres::Ft36 ? CannonType::MainFt36 : CannonType::MainFt42;
}

/// One characteristic of the fitted main gun, without the skin.
float MainGunValue(int shipId, auto CannonData::* table, LevelState CannonState::* state) {
    const StateShip* ship = StateOf(shipId);
    const CannonData* gun = GetCurrentCannonDataReference(shipId, MainGunOf(ship));
    return gun ? (gun->*table).at(ship ? (GunOf(*ship, MainGunOf(ship)).*state).Level : 0).GetValue() : 0;
}

/// The level that a part works at; all zero for an unknown ship.
template <class Level>
Level PartOf(const PlayerData& player, int shipId, PartLevels<Level> MoravelData::* table,
             PartLevelState StateShip::* state) {
    const MoravelData* data = DataOf(shipId);
    const StateShip* ship = player.Player().FindShip(shipId);
    // `GetLevel` takes the player as well, so the level comes from the same `PlayerData` that the
    // caller passed in.
    return data ? (data->*table).Levels.at(ship ? (ship->*state).GetLevel(player) : 0) : Level{};
}

HullLevelData HullOf(const PlayerData& player, int shipId) {
    return PartOf(player, shipId, &MoravelData::Hull, &StateShip::Hull);
}

SailLevelData SailOf(const PlayerData& player, int shipId) {
    return PartOf(player, shipId, &MoravelData::Sail, &StateShip::Sail);
}

HandweelLevelData WheelOf(const PlayerData& player, int shipId) {
    return PartOf(player, shipId, &MoravelData::Handweel, &StateShip::Handweel);
}

float WithSkin(double value, int shipId, std::string_view effectKind) {
    // The effect is a fraction of the value: 1000 with 0.1 gives 1100, and with -0.1 it gives 900.
    return static_cast<float>(value * (1 + GetSkinEffectValue(shipId, effectKind)));
}

template <class Kind>
const Kind* PriceOf(int shipId) {
    const ShopItem* item = BackendServices::Backend().GetShipyardItemByShipId(shipId);
    // Null both when the shipyard does not sell the ship and when her price is of another kind, so
    // callers can try one kind after the other.
    return item ? dynamic_cast<const Kind*>(item->Price.get()) : nullptr;
}

/// How much faster than its sails allow a ship runs before the wind with the speed buff on.
float GreatestBoost() {
    const int buffPercent = BackendServices::Backend().GetConsumable(Contracts::ConsumeType::SpeedBuff).Amount;
    // The buff is held in percent and the wind as a fraction: a buff of 20 and a wind multiplier
    // of 0.3 give 0.5.
    return static_cast<float>(BattleServices::Match().WindController().ExtractWindInfo().DownWindMultiplier +
                              buffPercent / 100.0);
}

}  // namespace

float Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // In the default rounding mode `nearbyint` takes halves to the even neighbour: with no
    // decimals 2.5 becomes 2, and 3.5 becomes 4.
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

const CannonState& GetCurrentCannonStateReference(int shipId, CannonType cannonType) {
    return GunOf(BackendServices::Backend().GetPlayerShip(shipId), cannonType);
}

const CannonData* GetCurrentCannonDataReference(int shipId, CannonType cannonType) {
    const MoravelData* data = DataOf(shipId);
    return data ? &GunOf(*data, cannonType) : nullptr;
}

double GetSkinEffectValue(int shipId, std::string_view effectKind) {
    using namespace ShipKindEffect;
    constexpr std::string_view Kinds[] = {Range, Reload, Damage, Health, SailHealth, MaxSpeed, TurnTime};
    // A wrong kind throws here, as it would otherwise look just like a skin without that effect.
    if (std::ranges::find(Kinds, effectKind) == std::end(Kinds)) {
        throw std::invalid_argument("effectKind must be one of ShipKindEffect constants!");
    }
    const StateShip* ship = StateOf(shipId);
    if (!ship) return 0;
    const auto* group =
        dynamic_cast<const AndEffect*>(BackendServices::CommonData().EffectsData.Skins.at(ship->Skin).Effect.get());
    // Only a skin whose effect is a group contributes; for the others the sum is 0.
    if (!group) return 0;

    double sum = 0;
    for (const EffectPtr& member : group->Effects) {
        const auto* effect = dynamic_cast<const ShipEffect*>(member.get());
        // Several members of the same kind add up: 0.05 and 0.1 give 0.15.
        if (effect && effect->Kind == effectKind) sum += effect->Value;
    }
    return sum;
}

float GetEffectiveFirepower(int shipId) {
    const MoravelData* data = DataOf(shipId);
    if (!data) return 0;
    const float perGun = MainGunValue(shipId, &CannonData::Damage, &CannonState::Damage);
    // The guns of the left side stand for one broadside. Rounding happens before the skin and
    // again after it: 10 guns at 12 give 120, and a skin of 0.1 makes that 132.
    const float broadside = Rounded(static_cast<float>(data->FiringSectors.Left.CannonCount) * perGun);
    return Rounded(WithSkin(broadside, shipId, ShipKindEffect::Damage));
}

float GetEffectiveMainCannonRange(int shipId) {
    return WithSkin(MainGunValue(shipId, &CannonData::Range, &CannonState::Range), shipId, ShipKindEffect::Range);
}

float GetEffectiveMainCannonDamage(int shipId) {
    return WithSkin(MainGunValue(shipId, &CannonData::Damage, &CannonState::Damage), shipId, ShipKindEffect::Damage);
}

float GetEffectiveMainCannonReload(int shipId) {
    return WithSkin(MainGunValue(shipId, &CannonData::Reload, &CannonState::Reload), shipId, ShipKindEffect::Reload);
}

float GetEffectiveHullStrength(int shipId) {
    return WithSkin(HullOf(BackendServices::PlayerData(), shipId).Health, shipId, ShipKindEffect::Health);
}

float GetEffectiveSpeed(int shipId) {
    return WithSkin(SailOf(BackendServices::PlayerData(), shipId).MaxSpeed, shipId, ShipKindEffect::MaxSpeed);
}

float GetEffectiveTurnTime(int shipId) {
    // The stored time is divided by 1000 and kept to two decimals: 12346 without a skin effect
    // becomes 12.35.
    return Rounded(
        WithSkin(WheelOf(BackendServices::PlayerData(), shipId).TurnTime, shipId, ShipKindEffect::TurnTime) / 1000, 2);
}

float GetManeuverability(const PlayerData& playerData, int shipId) {
    const double slowing = GetSkinEffectValue(shipId, ShipKindEffect::TurnTime);
    // The skin's effect on turn time works the other way round here: a ship that takes 0.1 longer
    // to turn loses a tenth, so 50 becomes 45.
    return static_cast<float>((1 - slowing) * WheelOf(playerData, shipId).Maneuverability);
}

int GetPower(const PlayerData& playerData, int shipId) {
    const MoravelData* data = DataOf(shipId);
    const StateShip* ship = playerData.Player().FindShip(shipId);
    // A ship that the player does not own shows her template's power, and an unknown one 0.
    if (!data || !ship) return data ? data->Power : 0;

    int power = data->Power + HullOf(playerData, shipId).AddPower + SailOf(playerData, shipId).AddPower +
                WheelOf(playerData, shipId).AddPower;
    const auto falconet = ship->Support.Installed == Calibres::Ft8 ? CannonType::SupportFt8 : CannonType::SupportFt14;
    // Only the fitted guns count, one support and one main; levels gained on the other calibres
    // add nothing.
    for (const CannonType gun : {falconet, MainGunOf(ship)}) {
        power += GetPowerImpact(playerData, GunOf(*ship, gun), GunOf(*data, gun));
    }
    return power;
}

std::vector<int> OwnedShipsStrongestFirst() {
    const auto& ships = BackendServices::CommonData().ShipsMap;
    std::vector<int> owned;
    for (const auto& [id, data] : ships) {
        if (BackendServices::Backend().HasShip(id)) owned.push_back(id);
    }
    // Rank decides first and power only within a rank: rank 5 with power 300 comes before rank 4
    // with power 900. Full ties keep the order of `ShipsMap`.
    std::ranges::stable_sort(owned, std::greater{}, [&](int id) {
        return std::pair(ships.at(id).Rank, GetPower(BackendServices::PlayerData(), id));
    });
    return owned;
}

// Range, damage and reload each have their own level, and each level brings its own share of
// power.
int GetPowerImpact(const PlayerData& player, const CannonState& state, const CannonData& data) {
    return data.Range.at(state.Range.GetLevel(player)).AddPower +
           data.Damage.at(state.Damage.GetLevel(player)).AddPower +
           data.Reload.at(state.Reload.GetLevel(player)).AddPower;
}

// Empty when the ship is not for sale or her price is neither in chests nor in money.
std::string GetPriceValueString(int shipId) {
    if (const auto* chests = PriceOf<ChestPrice>(shipId)) return std::to_string(chests->Value);
    if (const auto* money = PriceOf<MoneyPrice>(shipId)) return std::to_string(money->Value);
    return {};
}

Sprite GetPriceMoneySprite(int shipId) {
    // The icon's name is built from the price's kind, so each kind needs an icon with the matching
    // ending, `_chest` or `_price`.
    if (const auto* chests = PriceOf<ChestPrice>(shipId))
        return PresentationServices::ViewData().GetNamedIcon(chests->Kind + "_chest");
    if (const auto* money = PriceOf<MoneyPrice>(shipId))
        return PresentationServices::ViewData().GetNamedIcon(money->Kind + "_price");
    return {};
}

// Money of any other kind gives an empty text.
std::string GetNounPluralForMoneyKind(std::string_view moneyKind) {
    if (moneyKind == MoneyKinds::Gold) return Loc("popup_open_chest_reward_gold");
    if (moneyKind == MoneyKinds::Silver) return Loc("popup_open_chest_reward_silver");
    if (moneyKind == MoneyKinds::Point) return Loc("popup_open_chest_reward_point_multi_2");
    return {};
}

float GetShipGearSpeedStep(const Ship&) {
    // The ship plays no part; the step depends on the greatest boost alone, and a greater boost
    // makes it smaller.
    return BoostScaleAdjust / (GreatestBoost() * BoostScaleAdjust + 1);
}

float GetShipMaxBoostedSpeed(const Ship& ship) {
    // With a greatest boost of 0.5, a sail speed of 20 gives 30.
    return (1 + GreatestBoost()) * static_cast<float>(ship.Dummy().Sail.MaxSpeed);
}

bool AffectsShips(std::string_view path) {
    // Matches parts of words too, so a path with `shipyard` in it also counts.
    return Strings::Contains(path, "level") || Strings::Contains(path, "ship") || Strings::Contains(path, "money");
}

}  // namespace Quorvane::ShipParamsForUI
