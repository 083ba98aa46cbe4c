/*
 * Takes messages from the link's inbox one at a time and turns them into state changes and events.
 * Dispatch removes a message and visits it with a Receiver, whose own overloads handle the
 * connection and the joining of a room. The remaining types go through the generic overload to an
 * Apply for the current room. State is changed before the matching event is raised, so handlers
 * see the result and may act on it.
 */
#include "room/Link.h"
#include "room/RoomClient.h"

namespace Rooms {

/// Applies one message from the server to the client. Each event is raised last or with a copy, because a handler may
/// leave the room.
class RoomClient::Receiver {
public:
    explicit Receiver(RoomClient& client) : _client(client) {}

    // Without overloads of their own, these two would fall to the generic one below, which needs
    // an Apply for them.
    void operator()(std::monostate) {}
    void operator()(const Protocol::TimeProbe&) {}

    void operator()(const Protocol::Welcome&) {
        // A Welcome in any other state is dropped, so it cannot pull a client that is joining or
        // joined back to ConnectedToMaster.
        if (_client._state != ConnectionState::Connecting) return;
        _client._state = ConnectionState::ConnectedToMaster;
        _client.ConnectedToMaster.Raise();
    }

    void operator()(const Protocol::Closed& closed) {
        Log::Warning("The room connection ended: {}", closed.Reason);
        Link& link = *_client._link;
        link.inbox.clear();
        // The handler may disconnect or connect anew, which replaces the link. The watch then has
        // expired, and the new connection is not closed by mistake. The state is still untouched
        // when the event is chosen: Connecting gives FailedToConnect, a later state
        // ConnectionFailed.
        const std::weak_ptr<void> sameConnection = link.Watch();
        (_client.IsConnected() ? _client.ConnectionFailed : _client.FailedToConnect).Raise(closed.Cause);
        if (!sameConnection.expired()) _client.Disconnect();
    }

    void operator()(const Protocol::Refused& refusal) {
        if (_client._state != ConnectionState::Joining) return;
        // Set before the event, so that its handler can ask for another room at once.
        _client._state = ConnectionState::ConnectedToMaster;
        // A refused creation raises CreateRoomFailed whatever the error. Otherwise NoMatch goes to
        // JoinRandomFailed and InvalidRequest to JoinRoomFailed.
        const auto& joinFailed =
            refusal.Error == RoomError::NoMatch ? _client.JoinRandomFailed : _client.JoinRoomFailed;
        (_client._creating ? _client.CreateRoomFailed : joinFailed).Raise(refusal.Error, refusal.Message);
    }

    void operator()(const Protocol::Joined& joined) {
        // The room must list the local actor, because its entry is dereferenced below.
        if (_client._state != ConnectionState::Joining || !joined.Room.FindPlayer(joined.LocalActor)) return;
        if (!std::in_range<std::uint8_t>(joined.LocalActor)) return;
        _client._state = ConnectionState::Joined;
        // Must precede the copy into the room, which would otherwise put the old number into the
        // player list. That copy replaces the server's entry with the local name and properties.
        _client._localPlayer.ActorNumber = joined.LocalActor;
        _client._room = joined.Room;
        *_client._room->FindPlayer(joined.LocalActor) = _client._localPlayer;
        if (_client._creating) _client.CreatedRoom.Raise();
        // Checked again because a CreatedRoom handler may have left the room.
        if (_client.InRoom()) _client.JoinedRoom.Raise();
    }

    /// Everything else is about the current room. What was on its way when that was left is dropped.
    void operator()(const auto& message) {
        if (_client._room) Apply(*_client._room, message);
    }

private:
    void Apply(RoomInfo& room, const Protocol::PlayerJoined& joined) {
        // A player who is already listed is not added or announced twice.
        if (room.FindPlayer(joined.Player.ActorNumber)) return;
        room.Players.push_back(joined.Player);
        // Raises the message's copy, which outlives the player list if a handler leaves the room.
        _client.PlayerJoined.Raise(joined.Player);
    }

    void Apply(RoomInfo& room, const Protocol::PlayerLeft& left) {
        const RoomPlayer* found = room.FindPlayer(left.Actor);
        if (!found || left.Actor == _client._localPlayer.ActorNumber) return;
        // Copied because the erase invalidates the pointer, while the events below still need the
        // player.
        const RoomPlayer player = *found;
        std::erase_if(room.Players, [&](const RoomPlayer& member) { return member.ActorNumber == left.Actor; });

        // The new master is in place before PlayerLeft is raised. If master 1 of players 1, 2 and
        // 3 drops and 2 takes over, the list is 2 and 3, then come MasterClientSwitched for 2,
        // PlayerActivityChanged for 1 and PlayerLeft for 1. Handlers may leave the room, so from
        // here on the room reference must not be used.
        Apply(room, Protocol::MasterChange{left.MasterActor});
        if (left.Dropped && _client.InRoom()) _client.PlayerActivityChanged.Raise(player);
        if (_client.InRoom()) _client.PlayerLeft.Raise(player);
    }

    void Apply(RoomInfo& room, const Protocol::MasterChange& change) {
        const RoomPlayer* master = room.FindPlayer(change.MasterActor);
        // An unknown actor or the present master changes nothing and raises nothing.
        if (!master || room.MasterActor == change.MasterActor) return;
        room.MasterActor = change.MasterActor;
        _client.MasterClientSwitched.Raise(RoomPlayer(*master));
    }

    void Apply(RoomInfo& room, const Protocol::RoomFlags& flags) {
        room.IsOpen = flags.IsOpen;
        room.IsVisible = flags.IsVisible;
    }

    void Apply(RoomInfo& room, const Protocol::PlayerProperties& change) {
        if (RoomPlayer* player = room.FindPlayer(change.Actor)) player->Properties.Merge(change.Properties);
    }

    void Apply(RoomInfo&, const Protocol::RoomEvent& event) {
        _client.EventReceived.Raise(event.Code, event.Content, event.Sender);
    }

    void Apply(RoomInfo&, const Protocol::Instantiation& instantiation) {
        // An id that is already in use here is skipped, so a repeated message makes no second
        // object.
        if (!_client.FindView(instantiation.ViewId)) _client.Spawn(instantiation);
    }

    void Apply(RoomInfo&, const Protocol::Ownership& ownership) {
        if (const auto view = _client.FindView(ownership.ViewId)) view->_owner = ownership.Owner;
    }

    void Apply(RoomInfo&, const Protocol::RemoteCall& call) {
        if (const auto view = _client.FindView(call.ViewId)) {
            // The extra shared_ptr keeps the object alive if OnRpc destroys it, since Destroy
            // moves it out of the view.
            std::shared_ptr(view->_object)->OnRpc(call.Method, call.Arguments, call.Sender);
        }
    }

    void Apply(RoomInfo&, const Protocol::States& states) {
        for (const Protocol::ViewState& state : states.Views) {
            // Looked up anew for each state, because reading an earlier one may have destroyed
            // this object or ended the room.
            const auto view = _client.FindView(state.ViewId);
            if (!view || view->IsMine()) continue;
            view->_smoother.Report(state.Motion.Unpack(), state.Motion.Time(_client.ServerTime()));
            Guarded("reading an object's state", [&] { std::shared_ptr(view->_object)->ReadState(state.Values); });
        }
    }

    RoomClient& _client;
};

void RoomClient::Dispatch() {
    // All conditions are tested again after each message, because a handler may pause the queue or
    // drop the link. Offline mode ignores the pause.
    while (_link && !_link->inbox.empty() && (_queueRunning || _offline)) {
        // Taken out before it is handled: a Closed message clears the inbox, and a handler may
        // destroy the link with it.
        const Protocol::ServerMessage message = std::move(_link->inbox.front());
        _link->inbox.pop_front();
        Guarded("a room message", [&] { std::visit(Receiver(*this), message.value); });
    }
}

}  // namespace Rooms
