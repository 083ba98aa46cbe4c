#pragma once

#include <memory>
#include <optional>

#include "base/DateTime.h"
#include "battle_rules/contracts/BattleSettings.h"

namespace Contracts {

struct Ammo {
    int Bomb = 0;
    static constexpr auto Members = std::tuple{&Ammo::Bomb};
};

struct Consumables {
    int Plank = 0;
    int Sailcloth = 0;
    int SpeedBuff = 0;
    static constexpr auto Members = std::tuple{&Consumables::Plank, &Consumables::Sailcloth, &Consumables::SpeedBuff};
};

struct Buffs {
    int BlackMark = 0;
    static constexpr auto Members = std::tuple{&Buffs::BlackMark};
};

/// What one player brings into a battle. The rules spend the three stocks in place, so whoever else holds them
/// sees what is left.
struct BattleInput {
    std::optional<std::string> Name;
    std::vector<ShipEntity> Ships;
    std::shared_ptr<Contracts::Ammo> Ammo;
    std::shared_ptr<Contracts::Consumables> Consumables;
    std::shared_ptr<Contracts::Buffs> Buffs;
    std::optional<CannonballTypes> Cannonballs;
    std::optional<MapData> Map;
    std::optional<BattleModeData> Mode;
    int AvailableSpawns = 0;  // The first spawn included.
    static constexpr auto Members =
        std::tuple{&BattleInput::Name,        &BattleInput::Ships, &BattleInput::Ammo,
                   &BattleInput::Consumables, &BattleInput::Buffs, &BattleInput::Cannonballs,
                   &BattleInput::Map,         &BattleInput::Mode,  &BattleInput::AvailableSpawns};
};

/// One participant's score.
struct BattleStatistics {
    bool Win = false;
    int Kills = 0;
    int Damage = 0;
    static constexpr auto Members =
        std::tuple{&BattleStatistics::Win, &BattleStatistics::Kills, &BattleStatistics::Damage};
};

struct BattleFinishRequest {
    int Ship = 0;  // The ship sailed last; -1 for none.
    int Mode = 0;  // Index into the static battle modes.
    BattleStatistics Statistics;
    static constexpr auto Members =
        std::tuple{&BattleFinishRequest::Ship, &BattleFinishRequest::Mode, &BattleFinishRequest::Statistics};
};

/// What came out of a battle for one player, with what is left of the stocks.
struct BattleResult : BattleFinishRequest {
    Contracts::Ammo Ammo;
    Contracts::Consumables Consumables;
    Contracts::Buffs Buffs;
    bool Win = false;  // Always false: the outcome is Statistics.Win.
    static constexpr auto BaseMembers = BattleFinishRequest::Members;
    static constexpr auto Members =
        std::tuple{&BattleResult::Ammo, &BattleResult::Consumables, &BattleResult::Buffs, &BattleResult::Win};
};

/// A result as the player document keeps it until the backend has paid it.
struct BattleStoreResult {
    DateTime FinishTime;
    int Ship = 0;
    int Mode = 0;
    BattleStatistics Stats;
    static constexpr auto Members = std::tuple{&BattleStoreResult::FinishTime, &BattleStoreResult::Ship,
                                               &BattleStoreResult::Mode, &BattleStoreResult::Stats};

    /// -1, 0 or 1, oldest first. Any result comes after none.
    int CompareTo(const BattleStoreResult* other) const {
        if (!other || FinishTime > other->FinishTime) {
            return 1;
        }
        return FinishTime < other->FinishTime ? -1 : 0;
    }
};

}  // namespace Contracts
