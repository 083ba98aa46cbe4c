#pragma once

#include "server/rooms/HostedBattle.h"
#include "server/rooms/RoomObjects.h"

namespace Server {

/// One room on the server: its members, their objects and the battle between them.
class Room {
public:
    Room(RoomContext& context, std::string gameVersion, const Rooms::RoomOptions& options);

    /// Whether a random join may put a player here.
    bool Matches(const std::string& gameVersion, const Rooms::Protocol::JoinRandomRoom& request) const;
    /// Returns the actor number.
    int Join(PeerId peer, Rooms::RoomPlayer player);
    void Leave(int actor, bool dropped);
    void Tick();

    /// Set up, and taking players: until then a random join cannot match it.
    bool IsGathering() const { return _battle.IsGathering(); }
    /// Empty, or finished for long enough that the last ships have sunk on every screen.
    bool IsOver() const;
    RoomMembers& Members() { return _members; }

    void Handle(int sender, const Rooms::Protocol::RoomFlags& flags);
    void Handle(int sender, const Rooms::Protocol::PlayerProperties& change) {
        _members.SetProperties(sender, change.Properties);
    }
    void Handle(int sender, const Rooms::Protocol::MasterChange& change);
    void Handle(int sender, const Rooms::Protocol::RaiseEvent& event);
    void Handle(int sender, Rooms::Protocol::Instantiation object) { _objects.Instantiate(sender, std::move(object)); }
    void Handle(int sender, const Rooms::Protocol::Ownership& request) {
        _objects.RequestOwnership(sender, request.ViewId);
    }
    void Handle(int sender, Rooms::Protocol::RemoteCall call) { _objects.Call(sender, std::move(call)); }
    void Handle(int sender, Rooms::Protocol::States states) { _objects.TakeStates(sender, std::move(states)); }

private:
    const IClock& _clock;
    std::string _gameVersion;
    PropertyTable _lobbyProperties;
    RoomMembers _members;
    HostedBattle _battle;
    RoomObjects _objects;
    std::int64_t _nextSendTime = 0;
    std::optional<std::int64_t> _finishTime;
};

}  // namespace Server
