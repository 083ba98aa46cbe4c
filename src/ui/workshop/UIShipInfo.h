#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ModelNames.h"
#include "model/rules/Price.h"
#include "presentation/views/ViewRecords.h"

namespace Quorvane {

/// One ship's figures as the screens show them: call `SetShipForUI`, then read the fields.
///
/// A refill leaves alone what it has no value for, so the levels of a ship that the player lacks are those of the ship
/// before it. Levels count from 0; a next level is the current one when that is the last.
struct UIShipInfo {
    static constexpr std::string_view NoCondition = "noCondition";

    int shipID = 0;
    int rank = 0;
    int category = 0;
    std::string nameOfShip;
    int countOfCannons = 0;
    int numberOfSupportGuns = 0;
    int hullStrenght = 0;
    float maxSpeed = 0;
    float handWheel = 0;

    /// -1 for a ship that is paid for in chests.
    int shipPrice = 0;
    /// The kind of money, or of chest.
    std::string shipPriceType;
    bool unLockedShip = false;
    /// The ship whose part must reach `conditionLevel`; -1 for any other condition.
    int conditionShipID = 0;
    std::string conditionType;
    int conditionLevel = 0;
    int rewardID = 0;

    // The guns' values at their levels. Those of "ft42" are at level 0 until it is bought.
    int currentft42Lvl = 0, currentft42lvlRange = 0, currentft42LvlReload = 0;
    int currentft36Lvl = 0, currentft36lvlRange = 0, currentft36LvlReload = 0;
    float currentft36Dmg = 0, currentft42Dmg = 0, currentft14Dmg = 0;
    int currentft36Range = 0, currentft42Range = 0, currentft14Range = 0;
    float currentft36Reload = 0, currentft42Reload = 0, currentft14Reload = 0;

    int lvlDmgft36 = 0, lvlRangeft36 = 0, lvlReloadft36 = 0;
    int lvlDmgft42 = 0, lvlRangeft42 = 0, lvlReloadft42 = 0;
    int lvlDmgFalconft8 = 0, lvlRangeFalconft8 = 0, lvlReloadFalconft8 = 0;
    int lvlDmgPremiumFalconft14 = 0, lvlRangePremiumFalconft14 = 0, lvlReloadPremiumFalconft14 = 0;

    int nextLvldmgft36 = 0, nextLvlrangeft36 = 0, nextLvlreloadft36 = 0;
    int nextLvldmgft42 = 0, nextLvlrangeft42 = 0, nextLvlreloadft42 = 0;
    int nextLvldmgft8 = 0, nextLvlrangeft8 = 0, nextLvlreloadft8 = 0;
    int nextLvldmgft14 = 0, nextLvlrangeft14 = 0, nextLvlreloadft14 = 0;

    /// Counted from the level that the part works at.
    int nextLvlHull = 0, nextLvlSail = 0, nextLvlHandWheel = 0;
    /// These count an upgrade that is still running.
    int currentLvlHull = 0, currentLvlSail = 0, currentLvlHandWheel = 0;
    /// How many levels there are.
    int maxLvlHull = 0, maxLvlSail = 0, maxLvlHandWheel = 0;

    // The fitted guns.
    float dmgOfCurrentCannons = 0, distanceOfCurrentCannons = 0, reloadOfCurrentCannons = 0;
    float distanceOfCurrentSupportCannons = 0, reloadOfCurrentSupportCannons = 0;

    bool premium = false;
    bool playerOwnThisShip = false;
    Quorvane::OriginCountry OriginCountry{};

    /// A new record, filled for that ship.
    static UIShipInfo Of(int id);
    /// For an unknown ship this logs an error and changes only `shipID`.
    void SetShipForUI(int id);

    // The steps of `SetShipForUI`.
    void CheckShipPriceAndCondition(int id);
    void CurrentHullStrength(int id);
    /// For an owned ship only.
    void SetNextAndCurrentLvlsOfUpgrades(int id);
    void SetDmgReloadSpeedHandWheel(int id);
    void CurrentDmg(int shipId);

    bool IsFavored() const;
    void SetIsFavored(bool favored) const;
    int TotalUpgradesLevel() const { return currentLvlHull + currentLvlSail + currentLvlHandWheel; }
    bool NotUpgraded() const { return TotalUpgradesLevel() == 0; }
    static bool PlayerHaveThisShip(int id);
    /// Which premium guns are bought: 1 for the cannon, 2 for the falconet, 3 for both.
    static int CheckPremiumCannonsAviability(int id);

    // Prices of an owned ship's upgrades (UIShipInfoPrices.cpp). A gun's key is "ft42" or "ft14" for the gun itself,
    // and "ft36.Dmg", "ft8.Range", "ft14.Reload" and so on for a characteristic. An unknown key is logged.

    /// The parts are "hull", "sail" and "handweel" here. While one is upgrading, its price is for the time left.
    std::optional<Models::MoneyPrice> GetUpgradePrice(std::string_view key, int shipId, bool instant) const;
    bool CheckMoneyForUpgrade(std::string_view key) const;
    bool CheckMoneyForSkip(std::string_view key) const;

    /// The parts are "Hull", "Sail" and "HandWheel" from here on, and the prices whole.
    int UpCost(std::string_view key, int shipId) const;
    bool CheckEnoughMoneyForUpgrade(std::string_view key, std::string_view moneyKind, int id) const;
    int SkipMoney(int id, std::string_view key) const;
    static bool isOnUpgrade(int id, std::string_view key);
    static std::string UpMoneyType(std::string_view key, int shipId);
    static std::optional<std::string> SkipMoneyType(std::string_view key, int id);

private:
    /// Which fields hold the levels of one characteristic of one gun.
    struct GunLevels {
        std::string_view key;
        std::string_view position, calibre, characteristic;
        int UIShipInfo::* level;
        int UIShipInfo::* next;
    };
    static std::span<const GunLevels> AllGunLevels();
    /// Empty when the key is no gun's; a null price when that gun or level has none.
    std::optional<Models::PricePtr> FindGunPrice(std::string_view key, int shipId) const;
};

}  // namespace Quorvane
