/*
 * Converts a battle room's properties to a keyed table and back. Enums travel as their numbers, so
 * the keys and the order of the enums must stay the same for writer and reader. The matchmaking
 * values come from AppState, which must have been provided before a table is written.
 */
#include "core/RoomProps.h"
#include "core/ModelNames.h"

#include "core/CoreServices.h"
#include "model/rules/TimeUtils.h"

namespace Quorvane {
namespace {

// Map_Battle_Tutorial has the value 4, so the draw covers the four maps before it, Barbados to
// Thailand. A new map for the draw must be placed ahead of it in the enum.
MapsBattle RandomMap() {
    // The tutorial's maps come last.
    return static_cast<MapsBattle>(Host().GetRandom().Next(static_cast<int>(MapsBattle::Map_Battle_Tutorial)));
}

}  // namespace

const std::vector<std::string> RoomProps::LobbyFields{"map",      "mode", "revnum",        "open",
                                                      "tutorial", "mmg",  ROOM_NUMBER_KEY, BATTLE_GROUP_KEY};
const RoomProps RoomProps::Default;

PropertyTable RoomProps::ToHashtable(int revnum) const {
    // With useRandomMap set, the map field is ignored and a map is drawn on each call, so two
    // tables from one record can differ.
    PropertyTable table{
        {"open", 1},
        {"map", static_cast<int>(useRandomMap ? RandomMap() : map)},
        {"mode", static_cast<int>(mode)},
        {"MaxPlayers", maxPlayers},
        {"GatheringTime", gatheringTime},
        {"LoadingTime", loadingTime},
        {"StartTime", startTime},
        {"MatchTime", matchTime},
        {"revnum", revnum},
        {"t", Models::TimeUtils::GetUnixTimeStamp(Host().Clock())},
    };
    WriteMatchmaking(table, roomNumber);
    return table;
}

RoomProps RoomProps::FromHashtable(const PropertyTable& table) {
    RoomProps props;
    // One lambda serves both ints and enums by casting to the field's type: a "mode" of 1 becomes
    // Mode_1x1.
    const auto read = [&]<class T>(T& field, std::string_view key) {
        if (const auto value = table.Get<int>(key)) field = static_cast<T>(*value);
    };
    read(props.map, "map");
    read(props.mode, "mode");
    read(props.maxPlayers, "MaxPlayers");
    read(props.gatheringTime, "GatheringTime");
    read(props.loadingTime, "LoadingTime");
    read(props.startTime, "StartTime");
    read(props.matchTime, "MatchTime");
    read(props.roomNumber, ROOM_NUMBER_KEY);
    read(props.battleGroup, BATTLE_GROUP_KEY);
    return props;
}

void RoomProps::WriteMatchmaking(PropertyTable& table, int roomNumber) {
    const AppState& app = CoreServices::State();
    // A room number replaces the matchmaking group: 7 writes the number and no "mmg", while 0
    // writes only "mmg".
    if (roomNumber > 0) {
        table.Set(ROOM_NUMBER_KEY, roomNumber);
    } else {
        table.Set("mmg", app.mathmakerGroup);
    }
    if (app.battleGroup > 0) table.Set(BATTLE_GROUP_KEY, app.battleGroup);
}

}  // namespace Quorvane
