#pragma once

#include "base/Lists.h"
#include "battle_rules/contracts/ShipEntity.h"
#include "model/rules/Condition.h"
#include "model/rules/Price.h"

#include <utility>

namespace Moravel::Models {

/// One level of a hull, sails or wheel.
struct PartLevelData {
    int Upgradetime = 0;  // Seconds that the upgrade to this level takes.
    PricePtr Price;       // Of starting it.
    PricePtr Instant;     // Of finishing it at once, for the whole time.
    int AddPower = 0;     // Added to the ship's rating while the part is at this level.
    JSON_MEMBERS(Upgradetime, Price, Instant, AddPower)

    virtual ~PartLevelData() = default;
    /// The figure that screens show for this level.
    virtual float GetFloatValue() const = 0;
};

struct HullLevelData : PartLevelData {
    int Health = 0;
    JSON_DERIVED(PartLevelData, Health)

    float GetFloatValue() const override { return static_cast<float>(Health); }
};

struct SailLevelData : PartLevelData {
    double MaxSpeed = 0;
    int Durability = 0;
    JSON_DERIVED(PartLevelData, MaxSpeed, Durability)

    float GetFloatValue() const override { return static_cast<float>(MaxSpeed); }
};

struct HandweelLevelData : PartLevelData {
    int TurnTime = 0;  // Milliseconds.
    double Maneuverability = 0;
    JSON_DERIVED(PartLevelData, TurnTime, Maneuverability)

    float GetFloatValue() const override { return static_cast<float>(Maneuverability); }
};

/// A part's levels, from 0.
template <class Level>
struct PartLevels {
    std::vector<Level> Levels;
    JSON_MEMBERS(Levels)

    /// Null outside the table.
    const Level* operator[](int level) const { return ElementAt(Levels, level); }
};

using HullData = PartLevels<HullLevelData>;
using SailData = PartLevels<SailLevelData>;
using HandweelData = PartLevels<HandweelLevelData>;

/// One level of a gun's range, damage or reload.
struct CharacterData {
    double Chance = 0;  // That the upgrade to this level takes, from 0 to 1.
    PricePtr Price;
    int AddPower = 0;
    JSON_MEMBERS(Chance, Price, AddPower)

    virtual ~CharacterData() = default;
    virtual float GetValue() const = 0;
};

struct RangeCharData : CharacterData {
    int Effective = 0;
    int Maximum = 0;
    JSON_DERIVED(CharacterData, Effective, Maximum)

    float GetValue() const override { return static_cast<float>(Maximum); }
};

struct WeaponCharData : CharacterData {
    double Value = 0;
    JSON_DERIVED(CharacterData, Value)

    float GetValue() const override { return static_cast<float>(Value); }
};

enum class CannonUpgradeType { Damage, Range, Reload };

/// The characteristic's name in actions and document paths. Throws for another value.
std::string_view WeaponCharName(CannonUpgradeType upgradeType);

/// One calibre.
struct CannonData {
    PricePtr Price;  // Of buying it; premium calibres only.
    std::vector<RangeCharData> Range;
    std::vector<WeaponCharData> Damage;
    std::vector<WeaponCharData> Reload;
    JSON_MEMBERS(Price, Range, Damage, Reload)

    /// Null for an unknown characteristic and outside its table.
    const CharacterData* FindLevel(std::string_view weaponCharacteristic, int level) const;
    PricePtr GetPrice(std::string_view weaponCharacteristic, int level) const;
    /// Throws outside the table.
    PricePtr GetUpgradePrice(CannonUpgradeType upgradeType, int nextLevel) const;
};

struct MainData {
    int Gunbattery = 0;
    CannonData Ft42;
    CannonData Ft36;
    JSON_MEMBERS(Gunbattery, Ft42, Ft36)
};

struct SupportData {
    int Count = 0;  // The tables' reload is divided by it.
    CannonData Ft14;
    CannonData Ft8;
    JSON_MEMBERS(Count, Ft14, Ft8)
};

/// The template of one ship.
struct MoravelData {
    std::string InternalId;
    int Id = 0;
    ::Contracts::ShipCategory Category{};
    bool Premium = false;
    int Rank = 0;
    bool Enabled = false;
    std::string Name;
    std::string Info;
    int Power = 0;  // The rating before the parts' AddPower.
    double SpeedReaction = 0;
    double TurnReaction = 0;
    double Mass = 0;
    double SpeedAcceleration = 0;
    double TurnAcceleration = 0;
    std::string Template;  // Models and icons are found by it.
    ::Contracts::Common::FiringSectors FiringSectors;
    HullData Hull;
    HandweelData Handweel;
    MainData Main;
    SupportData Support;
    SailData Sail;
    int NationId = 0;
    JSON_MEMBERS(InternalId, Id, Category, Premium, Rank, Enabled, Name, Info, Power, SpeedReaction, TurnReaction, Mass,
                 SpeedAcceleration, TurnAcceleration, Template, FiringSectors, Hull, Handweel, Main, Support, Sail,
                 NationId)

    /// Null unless `calibre` is one of the gun position's two.
    const CannonData* FindCannon(std::string_view position, std::string_view calibre) const;
};

struct NationData {
    int Id = 0;
    std::string Name;
    int Sort = 0;
    ConditionPtr Condition;  // The nation is open while it holds.
    JSON_MEMBERS(Id, Name, Sort, Condition)
};

}  // namespace Moravel::Models
