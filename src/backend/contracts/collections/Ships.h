/*
 * Describes a ship's fixed data: its traits, firing sectors, upgradeable parts and guns. The root
 * struct gathers the parts as optionals, and the parts hold lists of levels or gun values with
 * their own prices. Prices throughout are KindAmount, so each one names its kind as well as its
 * amount.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each ship.
namespace Moravel::DataAccess::Contracts::Ships {

using Price = KindAmount;

// Chance and Price belong to this single entry, so two damage entries of one gun can differ in
// both.
struct Damage {
    int Value = 0;
    double Chance = 0;
    std::optional<Contracts::Ships::Price> Price;
    JSON_MEMBERS(Value, Chance, Price)
};

struct Sector {
    int ActivationTime = 0;
    int CannonCount = 0;
    double StartAngle = 0;
    double EndAngle = 0;
    int Width = 0;
    JSON_MEMBERS(ActivationTime, CannonCount, StartAngle, EndAngle, Width)
};

// A side without a sector is left unset, which differs from a Sector with CannonCount 0.
struct FiringSectors {
    std::optional<Sector> Front;
    std::optional<Sector> Left;
    std::optional<Sector> Right;
    std::optional<Sector> Back;
    JSON_MEMBERS(Front, Left, Right, Back)
};

struct Range {
    double Effective = 0;
    double Maximum = 0;
    double Chance = 0;
    std::optional<Contracts::Ships::Price> Price;
    JSON_MEMBERS(Effective, Maximum, Chance, Price)
};

struct Reload {
    double Value = 0;
    double Chance = 0;
    std::optional<Contracts::Ships::Price> Price;
    JSON_MEMBERS(Value, Chance, Price)
};

// Has a price of its own besides those inside the Damage, Range and Reload entries. The three
// lists are independent and may differ in length, so one index must not be used across them
// unchecked.
struct Gun {
    std::optional<Contracts::Ships::Price> Price;
    List<Contracts::Ships::Damage> Damage;
    List<Contracts::Ships::Range> Range;
    List<Contracts::Ships::Reload> Reload;
    JSON_MEMBERS(Price, Damage, Range, Reload)
};

// Carries two separate prices, Instant and Price, and either may be absent. LevelInfoHull and
// LevelInfoSail follow the same pattern.
struct LevelInfoHandweel {
    int TurnTime = 0;
    int Upgradetime = 0;
    std::optional<Contracts::Ships::Price> Instant;
    std::optional<Contracts::Ships::Price> Price;
    JSON_MEMBERS(TurnTime, Upgradetime, Instant, Price)
};

struct Handweel {
    // A stored number, not computed from Levels, so check the list's size before indexing with it.
    int Max = 0;
    List<LevelInfoHandweel> Levels;
    JSON_MEMBERS(Max, Levels)
};

struct LevelInfoHull {
    int Health = 0;
    int Upgradetime = 0;
    std::optional<Contracts::Ships::Price> Instant;
    std::optional<Contracts::Ships::Price> Price;
    JSON_MEMBERS(Health, Upgradetime, Instant, Price)
};

struct Hull {
    int Max = 0;
    List<LevelInfoHull> Levels;
    JSON_MEMBERS(Max, Levels)
};

struct LevelInfoSail {
    int Durability = 0;
    double MaxSpeed = 0;
    int Upgradetime = 0;
    std::optional<Contracts::Ships::Price> Instant;
    std::optional<Contracts::Ships::Price> Price;
    JSON_MEMBERS(Durability, MaxSpeed, Upgradetime, Instant, Price)
};

struct MainWeapon {
    int Gunbattery = 0;
    std::optional<Gun> Ft36;
    std::optional<Gun> Ft42;
    JSON_MEMBERS(Gunbattery, Ft36, Ft42)
};

struct Sail {
    int Max = 0;
    List<LevelInfoSail> Levels;
    JSON_MEMBERS(Max, Levels)
};

struct SupportWeapon {
    int Count = 0;
    std::optional<Gun> Ft8;
    std::optional<Gun> Ft14;
    JSON_MEMBERS(Count, Ft8, Ft14)
};

// ShipId is stored under id and Id under _id. The other keys are given in camel case, such as
// nationId, so renaming a C++ member leaves the JSON unchanged as long as the key string stays.
struct Ships {
    String Id;
    int ShipId = 0;
    bool Enabled = false;
    bool Premium = false;
    int Category = 0;
    int Rank = 0;
    int NationId = 0;
    String Template;
    double Mass = 0;
    double SpeedReaction = 0;
    int TurnReaction = 0;
    String Name;
    String Info;
    std::optional<Contracts::Ships::FiringSectors> FiringSectors;
    std::optional<Contracts::Ships::Handweel> Handweel;
    std::optional<Contracts::Ships::Hull> Hull;
    std::optional<Contracts::Ships::Sail> Sail;
    std::optional<MainWeapon> Main;
    std::optional<SupportWeapon> Support;
    JSON_MEMBERS_AS(
        "_id, id, enabled, premium, category, rank, nationId, template, mass, speedReaction, turnReaction, name, info, "
        "firingSectors, handweel, hull, sail, main, support",
        Id, ShipId, Enabled, Premium, Category, Rank, NationId, Template, Mass, SpeedReaction, TurnReaction, Name, Info,
        FiringSectors, Handweel, Hull, Sail, Main, Support)
};

}  // namespace Moravel::DataAccess::Contracts::Ships
