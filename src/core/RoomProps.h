#pragma once

#include <string>
#include <vector>

#include "base/PropertyTable.h"
#include "core/GameEnums.h"

namespace Quorvane {

/// The properties of a battle room. Times are in seconds.
struct RoomProps {
    static constexpr char ROOM_NUMBER_KEY[] = "roomNumber";
    static constexpr char BATTLE_GROUP_KEY[] = "battle_group";
    /// The keys by which a random join can look for a room.
    static const std::vector<std::string> LobbyFields;
    static const RoomProps Default;

    MapsBattle map = MapsBattle::Map_Battle_Barbados;
    BattleModes mode = BattleModes::TDM;
    int maxPlayers = 10;
    int gatheringTime = 15;
    int loadingTime = 15;
    int startTime = 3;
    int matchTime = 600;
    bool useRandomMap = true;
    int roomNumber = 0;
    int battleGroup = -1;

    /// The matchmaking group and the battle group are the app's, not this record's.
    PropertyTable ToHashtable(int revnum) const;
    /// What the table lacks keeps its default.
    static RoomProps FromHashtable(const PropertyTable& table);

    /// Writes who may meet in a room: its number or else the matchmaking group, and the battle group if any.
    static void WriteMatchmaking(PropertyTable& table, int roomNumber);
};

}  // namespace Quorvane
