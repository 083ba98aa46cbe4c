#pragma once

#include "battle_rules/contracts/Enums.h"
#include "model/json/JsonMembers.h"

#include <vector>

namespace Moravel::Models {

/// A battle map.
struct MapData {
    struct SpawnPoint {
        ::Contracts::Team Team{};
        float X = 0;
        float Y = 0;  // The second coordinate on the sea plane.
        float Rotation = 0;
        JSON_MEMBERS(Team, X, Y, Rotation)
    };

    int Id = 0;
    std::string Name;
    std::string Info;
    std::string Template;
    std::vector<SpawnPoint> SpawnPoints;
    JSON_MEMBERS(Id, Name, Info, Template, SpawnPoints)
};

/// A battle room, and the ship ranks it admits.
struct RoomSettings {
    std::string Name;
    int RoomNumber = 0;
    std::vector<int> Ranks;
    std::string IconName;
    JSON_MEMBERS(Name, RoomNumber, Ranks, IconName)
};

/// Up to which battle players are matched by their best ship's rank, in room 0, and not by the room they chose.
struct MmgSettings {
    bool UseMmg = false;
    int MaxBattleNumberToUseMmg = 0;
    JSON_MEMBERS(UseMmg, MaxBattleNumberToUseMmg)
};

/// The user groups whose players meet each other.
struct BattleGroup {
    int Number = 0;
    std::vector<std::string> Groups;
    JSON_MEMBERS(Number, Groups)
};

}  // namespace Moravel::Models
