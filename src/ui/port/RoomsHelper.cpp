/*
 * Matches rooms to ships by rank. The player's ships are reduced to a set of ranks, rooms that
 * admit none of them are filtered out, and the public functions count, list or pick from what
 * remains.
 */
#include "ui/port/RoomsHelper.h"

#include <algorithm>
#include <set>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "core/util/Utils.h"

namespace Quorvane::RoomsHelper {
namespace {

std::set<int> RanksOf(const Models::State::Player& player) {
    std::set<int> ranks;
    for (const auto& [id, state] : player.Ships) {
        const Models::MoravelData* ship = BackendServices::CommonData().GetShipDataSafe(id);
        // A ship without data counts as rank 0, so an owner of nothing but such ships still has a
        // rank to match.
        ranks.insert(ship ? ship->Rank : 0);
    }
    return ranks;
}

RoomList RoomsAdmitting(RoomList rooms, const std::set<int>& ranks) {
    // With ranks 3 and 5, a room for 5 and 6 stays and a room for 6 goes. A room that lists no
    // ranks is dropped.
    std::erase_if(rooms, [&](const Models::RoomSettings& room) {
        return std::ranges::none_of(room.Ranks, [&](int rank) { return ranks.contains(rank); });
    });
    return rooms;
}

}  // namespace

bool UseMmg() {
    const Models::MmgSettings& settings = BackendServices::CommonData().MmgSettings;
    return settings.UseMmg && BackendServices::Backend().Battles() <= settings.MaxBattleNumberToUseMmg;
}

int HighestRank(const Models::State::Player& player) {
    const std::set<int> ranks = RanksOf(player);
    return ranks.empty() ? 0 : *ranks.rbegin();
}

RoomList GetAvailableRoomsForPlayer(const RoomList& rooms, const Models::State::Player& player) {
    return RoomsAdmitting(rooms, RanksOf(player));
}

bool CanChooseRoom(const RoomList& rooms, const Models::State::Player& player) {
    return GetAvailableRoomsForPlayer(rooms, player).size() > 1;
}

int GetDefaultRoomNumber(const RoomList& roomSettings) {
    // The empty test must come before the minimum, which needs at least one element.
    if (UseMmg() || roomSettings.empty()) return 0;
    return std::ranges::min(roomSettings, {}, &Models::RoomSettings::RoomNumber).RoomNumber;
}

int GetRoom(const RoomList& roomSettings, int maxRank) {
    const RoomList suitable = RoomsAdmitting(roomSettings, {maxRank});
    return suitable.empty() ? GetDefaultRoomNumber(roomSettings) : RandomHelper::Random().Pick(suitable).RoomNumber;
}

}  // namespace Quorvane::RoomsHelper
