/*
 * Finds the members of a room by actor number.
 */
#include "room/RoomTypes.h"

#include <algorithm>
#include <utility>

namespace Rooms {

const RoomPlayer* RoomInfo::FindPlayer(int actorNumber) const {
    const auto found = std::ranges::find(Players, actorNumber, &RoomPlayer::ActorNumber);
    return found == Players.end() ? nullptr : &*found;
}

RoomPlayer* RoomInfo::FindPlayer(int actorNumber) {
    return const_cast<RoomPlayer*>(std::as_const(*this).FindPlayer(actorNumber));
}

const RoomPlayer& RoomInfo::PlayerAfter(int actorNumber) const {
    // Relies on the rising order of Players. With actors 1, 3 and 4, asking after 1 or 2 gives 3,
    // and asking after 4 wraps to 1.
    const auto next = std::ranges::upper_bound(Players, actorNumber, {}, &RoomPlayer::ActorNumber);
    return next == Players.end() ? Players.at(0) : *next;
}

}  // namespace Rooms
