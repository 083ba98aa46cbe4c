/*
 * Describes the starting state of a player and of a ship as one tree, with Templates at its root.
 * The root holds two independent branches, UserShipTemplate and UserTemplate, each of which can be
 * absent. Nested groups are optional, so a reader must test them before use, while plain numbers
 * start at 0 and cannot show whether they were ever set. Several small structs are shared between
 * branches, so changing one alters each place that holds it.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// What a new player and a newly gained ship start as.
namespace Moravel::DataAccess::Contracts::Templates {

struct Ammo {
    int Bomb = 0;
    JSON_MEMBERS(Bomb)
};

// Wraps a single integer so that an optional Parameter can tell an absent value from a 0.
struct Parameter {
    int Value = 0;
    JSON_MEMBERS(Value)
};

// Serves both Commercial and FreeGold in Awards, so a field added here appears in both.
struct Commercial {
    std::optional<Parameter> PerDay;
    std::optional<Parameter> PerQuarter;
    std::optional<Parameter> Views;
    JSON_MEMBERS(PerDay, PerQuarter, Views)
};

// Gives Corsair21 and Corsair7 the same shape. Amount is a plain number, whereas PerDay can be
// absent.
struct Corsair {
    int Amount = 0;
    std::optional<Parameter> PerDay;
    JSON_MEMBERS(Amount, PerDay)
};

struct Daily {
    std::optional<Parameter> Day;
    std::optional<Parameter> PerDay;
    JSON_MEMBERS(Day, PerDay)
};

struct Awards {
    std::optional<Contracts::Templates::Commercial> Commercial;
    std::optional<Corsair> Corsair21;
    std::optional<Corsair> Corsair7;
    std::optional<Contracts::Templates::Daily> Daily;
    std::optional<Contracts::Templates::Commercial> FreeGold;
    JSON_MEMBERS(Commercial, Corsair21, Corsair7, Daily, FreeGold)
};

struct Buffs {
    int BlackMark = 0;
    JSON_MEMBERS(BlackMark)
};

struct Chests {
    int Bronze = 0;
    int Gold = 0;
    int Silver = 0;
    int Vip = 0;
    JSON_MEMBERS(Bronze, Gold, Silver, Vip)
};

struct Consumables {
    int Plank = 0;
    int Sailcloth = 0;
    int SpeedBuff = 0;
    JSON_MEMBERS(Plank, Sailcloth, SpeedBuff)
};

// Shared by a gun's damage, range and reload and by a ship's Handweel, Hull and Sail, so all of
// them carry just a level.
struct PartTemplate {
    int Level = 0;
    JSON_MEMBERS(Level)
};

struct Gun {
    std::optional<PartTemplate> Damage;
    std::optional<PartTemplate> Range;
    std::optional<PartTemplate> Reload;
    JSON_MEMBERS(Damage, Range, Reload)
};

struct Money {
    int Gold = 0;
    int Point = 0;
    int Silver = 0;
    JSON_MEMBERS(Gold, Point, Silver)
};

struct Morale {
    String Path;
    JSON_MEMBERS(Path)
};

struct Randoms {
    int Root = 0;
    JSON_MEMBERS(Root)
};

struct Sales {
    std::optional<Parameter> PerDay;
    std::optional<Parameter> StarterCounter;
    JSON_MEMBERS(PerDay, StarterCounter)
};

struct Statistics {
    int Accuracy = 0;
    int Battles = 0;
    // These are separate values from the Chests and Consumables held directly by UserTemplate,
    // though they share the types; setting one does not touch the other.
    std::optional<Contracts::Templates::Chests> Chests;
    std::optional<Contracts::Templates::Consumables> Consumables;
    int Damage = 0;
    DateTime InitializeTime;
    int Kills = 0;
    int Wins = 0;
    JSON_MEMBERS(Accuracy, Battles, Chests, Consumables, Damage, InitializeTime, Kills, Wins)
};

// Installed and Available are plain text, independent of the Ft36 and Ft42 members; the type
// itself does not keep them in step.
struct WeaponMain {
    List<std::string> Available;
    std::optional<Gun> Ft36;
    std::optional<Gun> Ft42;
    String Installed;
    JSON_MEMBERS(Available, Ft36, Ft42, Installed)
};

// Has the layout of WeaponMain but names other guns, so a change to the common fields has to be
// made in both structs.
struct WeaponSupport {
    List<std::string> Available;
    std::optional<Gun> Ft8;
    std::optional<Gun> Ft14;
    String Installed;
    JSON_MEMBERS(Available, Ft8, Ft14, Installed)
};

struct UserShipTemplate {
    int Battles = 0;
    List<int> Flags;
    std::optional<PartTemplate> Handweel;
    std::optional<PartTemplate> Hull;
    std::optional<WeaponMain> Main;
    std::optional<PartTemplate> Sail;
    List<int> Skins;
    std::optional<WeaponSupport> Support;
    JSON_MEMBERS(Battles, Flags, Handweel, Hull, Main, Sail, Skins, Support)
};

// Has no fields to carry; the optional in UserTemplate can still record whether the group is
// present.
struct Shipyard {
    JSON_MEMBERS()
};

struct UserTemplate {
    int AvailableSpawns = 0;
    int AdvDailyViews = 0;
    std::optional<Contracts::Templates::Ammo> Ammo;
    std::optional<Contracts::Templates::Shipyard> Shipyard;
    std::optional<Contracts::Templates::Awards> Awards;
    std::optional<Contracts::Templates::Buffs> Buffs;
    std::optional<Contracts::Templates::Chests> Chests;
    std::optional<Contracts::Templates::Consumables> Consumables;
    String Email;
    int Experience = 0;
    std::optional<Contracts::Templates::Money> Money;
    std::optional<Contracts::Templates::Morale> Morale;
    String Name;
    std::optional<Contracts::Templates::Randoms> Randoms;
    String Region;
    std::optional<Contracts::Templates::Sales> Sales;
    std::optional<Contracts::Templates::Statistics> Statistics;
    int Version = 0;
    JSON_MEMBERS(AvailableSpawns, AdvDailyViews, Ammo, Shipyard, Awards, Buffs, Chests, Consumables, Email, Experience,
                 Money, Morale, Name, Randoms, Region, Sales, Statistics, Version)
};

struct Templates {
    String Id;
    int TemplateId = 0;
    // The path starts at Contracts because inside this struct the bare name Templates means the
    // struct and not the namespace.
    std::optional<Contracts::Templates::UserShipTemplate> UserShipTemplate;
    std::optional<Contracts::Templates::UserTemplate> UserTemplate;
    JSON_MEMBERS_AS("_id, id, user_ship_template, user_template", Id, TemplateId, UserShipTemplate, UserTemplate)
};

}  // namespace Moravel::DataAccess::Contracts::Templates
