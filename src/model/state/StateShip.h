#pragma once

#include "base/DateTime.h"
#include "model/ModelFwd.h"
#include "model/json/JsonMembers.h"

#include <optional>
#include <vector>

namespace Moravel::Models {

struct PartLevelData;

/// The level of one gun characteristic, from 0.
struct LevelState {
    int Level = 0;
    JSON_MEMBERS(Level)

    int GetLevel(const PlayerData&) const { return Level; }
    void Upgrade() { ++Level; }
};

/// The level of a hull, sails or wheel. `Level` rises when an upgrade starts; the part gets it when `Time` passes.
struct PartLevelState {
    int Level = 0;
    std::optional<DateTime> Time;
    JSON_MEMBERS(Level, Time)

    bool IsUpgrading(const PlayerData& player) const;
    /// The level that the part works at now.
    int GetLevel(const PlayerData& player) const;
    void Upgrade(const PlayerData& player, const PartLevelData& nextLevel);
    void Speedup() { Time.reset(); }
    /// The whole upgrade time over the time still left. Throws when no upgrade was started.
    double GetRatio(const PlayerData& player, const PartLevelData& nextLevel) const;
};

struct CannonState {
    LevelState Range;
    LevelState Damage;
    LevelState Reload;
    JSON_MEMBERS(Range, Damage, Reload)
};

/// A gun position: the calibre mounted there and the calibres bought for it.
struct MountState {
    std::string Installed;
    std::vector<std::string> Available;
    JSON_MEMBERS(Installed, Available)

    bool Has(std::string_view calibre) const;
    void Buy(std::string premiumPartName) { Available.push_back(std::move(premiumPartName)); }
};

struct MainState : MountState {
    CannonState Ft42;
    CannonState Ft36;
    JSON_DERIVED(MountState, Ft42, Ft36)
};

struct SupportState : MountState {
    CannonState Ft14;
    CannonState Ft8;
    JSON_DERIVED(MountState, Ft14, Ft8)
};

/// One ship of the player's.
struct StateShip {
    /// The value of `Battles` for a ship owned for good.
    static constexpr int Owned = -1;

    int Battles = 0;  // For a leased ship, the battles left.
    PartLevelState Handweel;
    PartLevelState Hull;
    MainState Main;
    PartLevelState Sail;
    SupportState Support;
    int Flag = 0;            // The fitted FlagType.
    int Skin = 0;            // The fitted SailsSkinType.
    std::vector<int> Skins;  // Bought for this ship.
    std::vector<int> Flags;
    JSON_MEMBERS(Battles, Handweel, Hull, Main, Sail, Support, Flag, Skin, Skins, Flags)
};

}  // namespace Moravel::Models
