/*
 * Fills a flat record of one ship's figures from the shared ship table and the player's own state
 * of that ship. The steps hand results to each other through the record's fields, so their order
 * matters: levels are stored first, then used as indexes for speed, wheel and gun values. A ship
 * that the player lacks is read at level 0. Reads past a level table give a default row, which
 * lets the filling go on with incomplete data.
 */
#include "ui/workshop/UIShipInfo.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Log.h"
#include "model/Names.h"
#include "ui/shipyard/ShipParamsForUI.h"

namespace Quorvane {

using namespace Models;
using ShipParamsForUI::Rounded;

namespace {

// Bit flags, so that one int can hold both: 1 | 2 = 3, and `CurrentDmg` tests the cannon alone
// with `&`. A further flag would have to be 4.
constexpr int PremiumCannon = 1;
constexpr int PremiumFalconet = 2;

/// A level that the table lacks reads as all zero.
template <class Level>
Level At(const std::vector<Level>& levels, int level) {
    // The sign needs its own test, since `std::cmp_less` rightly calls -1 less than any size. With
    // three levels, 2 reads the last row and 3 gives the default. The row is returned by value, so
    // the default does not dangle.
    return level >= 0 && std::cmp_less(level, levels.size()) ? levels[level] : Level{};
}

// The fallback is static because a reference to it is returned. Its level tables serve `At` like
// any others, so callers need no null check.
const MoravelData& DataOf(int id) {
    static const MoravelData unknown;
    const auto* data = BackendServices::CommonData().GetShipDataSafe(id);
    return data ? *data : unknown;
}

// Stays on the last level: of five, 3 gives 4 and 4 gives 4. With an empty table the level comes
// back unchanged.
int NextLevel(int level, int levelCount) {
    return level + 1 < levelCount ? level + 1 : level;
}

// Refers into `ship`, which must outlive the result. Any calibre other than the three tested ends
// up as ft14.
const CannonState& StateOf(const StateShip& ship, std::string_view calibre) {
    if (calibre == Calibres::Ft36) return ship.Main.Ft36;
    if (calibre == Calibres::Ft42) return ship.Main.Ft42;
    return calibre == Calibres::Ft8 ? ship.Support.Ft8 : ship.Support.Ft14;
}

// Whatever is neither damage nor range is taken as reload, so callers must pass one of the three
// names.
int LevelOf(const CannonState& gun, std::string_view characteristic) {
    if (characteristic == WeaponChars::Damage) return gun.Damage.Level;
    return characteristic == WeaponChars::Range ? gun.Range.Level : gun.Reload.Level;
}

// The order damage, range, reload is shared with `ValuesOf` and the `std::tie` lists in
// `CurrentDmg`; all three are plain numbers, so a swap would still compile.
std::tuple<int, int, int> LevelsOf(const CannonState& gun) {
    return {gun.Damage.Level, gun.Range.Level, gun.Reload.Level};
}

/// Damage, range and reload at those levels.
std::tuple<float, int, float> ValuesOf(const CannonData& gun, std::tuple<int, int, int> levels) {
    // Each characteristic has its own level: (2, 0, 1) reads the third damage row, the first range
    // row and the second reload row.
    const auto [damage, range, reload] = levels;
    return {Rounded(At(gun.Damage, damage).Value, 2), At(gun.Range, range).Maximum,
            Rounded(At(gun.Reload, reload).Value, 2)};
}

}  // namespace

std::span<const UIShipInfo::GunLevels> UIShipInfo::AllGunLevels() {
    using namespace Calibres;
    using namespace PartNames;
    using namespace WeaponChars;
    using Info = UIShipInfo;
    // Member pointers let one loop write all 24 level fields, and let prices be found by key. Both
    // pointers in a row must belong to the same gun and characteristic. Static storage keeps the
    // returned span valid.
    static constexpr GunLevels all[] = {
        {"ft36.Dmg", Main, Ft36, Damage, &Info::lvlDmgft36, &Info::nextLvldmgft36},
        {"ft36.Range", Main, Ft36, Range, &Info::lvlRangeft36, &Info::nextLvlrangeft36},
        {"ft36.Reload", Main, Ft36, Reload, &Info::lvlReloadft36, &Info::nextLvlreloadft36},
        {"ft42.Dmg", Main, Ft42, Damage, &Info::lvlDmgft42, &Info::nextLvldmgft42},
        {"ft42.Range", Main, Ft42, Range, &Info::lvlRangeft42, &Info::nextLvlrangeft42},
        {"ft42.Reload", Main, Ft42, Reload, &Info::lvlReloadft42, &Info::nextLvlreloadft42},
        {"ft8.Dmg", Support, Ft8, Damage, &Info::lvlDmgFalconft8, &Info::nextLvldmgft8},
        {"ft8.Range", Support, Ft8, Range, &Info::lvlRangeFalconft8, &Info::nextLvlrangeft8},
        {"ft8.Reload", Support, Ft8, Reload, &Info::lvlReloadFalconft8, &Info::nextLvlreloadft8},
        {"ft14.Dmg", Support, Ft14, Damage, &Info::lvlDmgPremiumFalconft14, &Info::nextLvldmgft14},
        {"ft14.Range", Support, Ft14, Range, &Info::lvlRangePremiumFalconft14, &Info::nextLvlrangeft14},
        {"ft14.Reload", Support, Ft14, Reload, &Info::lvlReloadPremiumFalconft14, &Info::nextLvlreloadft14},
    };
    return all;
}

// Starts from a blank record, so nothing of a ship shown earlier can remain in it.
UIShipInfo UIShipInfo::Of(int id) {
    UIShipInfo info;
    info.SetShipForUI(id);
    return info;
}

void UIShipInfo::SetShipForUI(int id) {
    shipID = id;
    const MoravelData* data = BackendServices::CommonData().GetShipDataSafe(id);
    if (!data) return Log::Error("UIShipInfo SetShipForUI: There is no data for ship id = {}!", id);

    rank = data->Rank;
    category = static_cast<int>(data->Category);
    OriginCountry = static_cast<Quorvane::OriginCountry>(data->NationId);
    premium = data->Premium;
    CheckShipPriceAndCondition(id);
    playerOwnThisShip = PlayerHaveThisShip(id);

    numberOfSupportGuns = data->Support.Count;
    // Only logged: the filling continues, and the missing rows read as defaults.
    if (data->Support.Ft8.Damage.empty()) Log::Error("Ship {} does not have Support guns info!", data->Id);
    maxLvlHull = static_cast<int>(data->Hull.Levels.size());
    maxLvlSail = static_cast<int>(data->Sail.Levels.size());
    maxLvlHandWheel = static_cast<int>(data->Handweel.Levels.size());
    CurrentHullStrength(id);
    // Must come before the next call, which indexes the tables with the levels stored here.
    if (playerOwnThisShip) SetNextAndCurrentLvlsOfUpgrades(id);
    SetDmgReloadSpeedHandWheel(id);

    const auto& sectors = data->FiringSectors;
    // Front chasers count if there are any, otherwise the back ones, never both. The left side is
    // doubled to stand for both sides: 10 left, 2 front and 2 back give 22.
    const int chasers = sectors.Front.CannonCount > 0 ? sectors.Front.CannonCount : sectors.Back.CannonCount;
    countOfCannons = 2 * sectors.Left.CannonCount + chasers;
    nameOfShip = BackendServices::Backend().GetShipName(data->Id);
    // Needed for a ship that the player lacks, because `SetDmgReloadSpeedHandWheel` returns before
    // its own call of this.
    CurrentDmg(id);
}

void UIShipInfo::CheckShipPriceAndCondition(int id) {
    const ShopItem* item = BackendServices::Backend().GetShipyardItemByShipId(id);
    if (!item) return;

    // `dynamic_cast` of a null pointer gives null, so a missing price, condition or reward just
    // skips its branch.
    if (const auto* chests = dynamic_cast<const ChestPrice*>(item->Price.get())) {
        shipPrice = -1;
        shipPriceType = chests->Kind;
    } else if (const auto* money = dynamic_cast<const MoneyPrice*>(item->Price.get())) {
        shipPrice = money->Value;
        shipPriceType = money->Kind;
    }

    // Cleared first, so that the former ship's condition does not linger. `conditionLevel` has a
    // meaning only when this is not -1.
    conditionShipID = -1;
    if (const auto* part = dynamic_cast<const PartCondition*>(item->Condition.get())) {
        conditionShipID = part->Model;
        conditionLevel = part->Level;
    }
    if (const auto* reward = dynamic_cast<const ShipBuyReward*>(item->Reward.get())) rewardID = reward->Model;
    unLockedShip = Holds(item->Condition, BackendServices::PlayerData());
    conditionType = item->Condition ? item->Condition->Type : NoCondition;
}

void UIShipInfo::CurrentHullStrength(int id) {
    const StateShip* ship = BackendServices::Backend().Player().FindShip(id);
    // Uses the level that the part works at, not the stored one. For a hull on its way from 2 to
    // 3, this gives the strength at 2 while `currentLvlHull` already says 3.
    hullStrenght = At(DataOf(id).Hull.Levels, ship ? ship->Hull.GetLevel(BackendServices::PlayerData()) : 0).Health;
}

void UIShipInfo::SetNextAndCurrentLvlsOfUpgrades(int id) {
    const StateShip& ship = BackendServices::Backend().GetPlayerShip(id);
    const MoravelData& data = DataOf(id);
    const auto next = [](const PartLevelState& part, const auto& table) {
        return NextLevel(part.GetLevel(BackendServices::PlayerData()), static_cast<int>(table.Levels.size()));
    };
    currentLvlHull = ship.Hull.Level;
    currentLvlSail = ship.Sail.Level;
    currentLvlHandWheel = ship.Handweel.Level;
    nextLvlHull = next(ship.Hull, data.Hull);
    nextLvlSail = next(ship.Sail, data.Sail);
    nextLvlHandWheel = next(ship.Handweel, data.Handweel);

    for (const GunLevels& gun : AllGunLevels()) {
        const int level = LevelOf(StateOf(ship, gun.calibre), gun.characteristic);
        // The lookup serves as a yes or no: from level 2 the next is 3 if that level exists,
        // otherwise 2.
        const bool hasNext = data.FindCannon(gun.position, gun.calibre)->FindLevel(gun.characteristic, level + 1);
        this->*gun.level = level;
        this->*gun.next = hasNext ? level + 1 : level;
    }
}

void UIShipInfo::SetDmgReloadSpeedHandWheel(int id) {
    const MoravelData& data = DataOf(id);
    const StateShip* ship = BackendServices::Backend().Player().FindShip(id);
    // Without a ship state there is no fitted gun to ask for, so the ft36 at level 0 stands in.
    if (!ship) {
        dmgOfCurrentCannons = At(data.Main.Ft36.Damage, 0).GetValue();
        reloadOfCurrentCannons = At(data.Main.Ft36.Reload, 0).GetValue();
        distanceOfCurrentCannons = At(data.Main.Ft36.Range, 0).GetValue();
        maxSpeed = At(data.Sail.Levels, 0).GetFloatValue();
        handWheel = Rounded(At(data.Handweel.Levels, 0).Maneuverability, 1);
        return;
    }

    maxSpeed = Rounded(At(data.Sail.Levels, currentLvlSail).MaxSpeed, 2);
    handWheel = Rounded(At(data.Handweel.Levels, currentLvlHandWheel).Maneuverability, 1);
    // Has to run before the `fitMain` calls below, which pass on the damage and reload that it
    // computes.
    CurrentDmg(id);

    const auto fitMain = [&](const CannonData& gun, float damage, int rangeLevel, float reload) {
        dmgOfCurrentCannons = damage;
        distanceOfCurrentCannons = At(gun.Range, rangeLevel).GetValue();
        reloadOfCurrentCannons = reload;
    };
    if (ship->Main.Installed == Calibres::Ft36)
        fitMain(data.Main.Ft36, currentft36Dmg, lvlRangeft36, currentft36Reload);
    if (ship->Main.Installed == Calibres::Ft42)
        fitMain(data.Main.Ft42, currentft42Dmg, lvlRangeft42, currentft42Reload);

    const auto fitSupport = [&](const CannonData& gun, int rangeLevel, int reloadLevel) {
        distanceOfCurrentSupportCannons = static_cast<float>(At(gun.Range, rangeLevel).Effective);
        reloadOfCurrentSupportCannons = At(gun.Reload, reloadLevel).GetValue();
    };
    const std::string& falconet = ship->Support.Installed;
    if (falconet == Calibres::Ft8) fitSupport(data.Support.Ft8, lvlRangeFalconft8, lvlReloadFalconft8);
    if (falconet == Calibres::Ft14)
        fitSupport(data.Support.Ft14, lvlRangePremiumFalconft14, lvlReloadPremiumFalconft14);
}

void UIShipInfo::CurrentDmg(int shipId) {
    // Tuples start at zero, so a ship that the player lacks, or an ft42 not yet bought, is valued
    // at level 0.
    std::tuple<int, int, int> ft42, ft36, ft14;
    if (const StateShip* ship = BackendServices::Backend().Player().FindShip(shipId)) {
        if (CheckPremiumCannonsAviability(shipId) & PremiumCannon) ft42 = LevelsOf(ship->Main.Ft42);
        ft36 = LevelsOf(ship->Main.Ft36);
        // Taken from this record rather than from the ship, so `SetNextAndCurrentLvlsOfUpgrades`
        // must have run for the same ship.
        ft14 = {lvlDmgPremiumFalconft14, lvlRangePremiumFalconft14, lvlReloadPremiumFalconft14};
        std::tie(currentft42Lvl, currentft42lvlRange, currentft42LvlReload) = ft42;
        std::tie(currentft36Lvl, currentft36lvlRange, currentft36LvlReload) = ft36;
    }
    const MoravelData& data = DataOf(shipId);
    std::tie(currentft42Dmg, currentft42Range, currentft42Reload) = ValuesOf(data.Main.Ft42, ft42);
    std::tie(currentft36Dmg, currentft36Range, currentft36Reload) = ValuesOf(data.Main.Ft36, ft36);
    std::tie(currentft14Dmg, currentft14Range, currentft14Reload) = ValuesOf(data.Support.Ft14, ft14);
}

bool UIShipInfo::IsFavored() const {
    return BackendServices::Backend().IsShipFavorited(shipID);
}

void UIShipInfo::SetIsFavored(bool favored) const {
    // Calls the backend only when the state really changes.
    if (favored != IsFavored()) BackendServices::Backend().FavoriteShip(shipID, favored);
}

bool UIShipInfo::PlayerHaveThisShip(int id) {
    return BackendServices::Backend().HasShip(id);
}

int UIShipInfo::CheckPremiumCannonsAviability(int id) {
    const StateShip* ship = BackendServices::Backend().Player().FindShip(id);
    if (!ship) return 0;
    return (ship->Main.Has(Calibres::Ft42) ? PremiumCannon : 0) |
           (ship->Support.Has(Calibres::Ft14) ? PremiumFalconet : 0);
}

}  // namespace Quorvane
