/*
 * Stands in for a server by putting the answer to a room request in the inbox before Send returns;
 * other messages are dropped.
 */
#include "room/OfflineLink.h"

namespace Rooms {

void OfflineLink::Send(const Protocol::ClientMessage& message, Delivery) {
    constexpr int OnlyActor = 1;
    if (const auto* request = std::get_if<Protocol::CreateRoom>(&message.value)) {
        const RoomInfo room{.Name = "offline room",
                            .MaxPlayers = request->Options.MaxPlayers,
                            .Properties = request->Options.Properties,
                            .MasterActor = OnlyActor,
                            .Players = {{.ActorNumber = OnlyActor}}};
        inbox.push_back(Protocol::Joined{room, OnlyActor});
    } else if (std::holds_alternative<Protocol::JoinRandomRoom>(message.value)) {
        // There are no other players' rooms here, so a random join finds none.
        inbox.push_back(Protocol::Refused{RoomError::NoMatch, "No match found"});
    }
}

}  // namespace Rooms
