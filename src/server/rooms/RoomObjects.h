#pragma once

#include <unordered_map>

#include "server/rooms/RoomMembers.h"

namespace Server {

class HostedBattle;

/// A room's network objects: who may make, own and speak for each, and the passing on of what they say.
/// A claim on somebody else's object is dropped.
class RoomObjects {
public:
    RoomObjects(RoomMembers& members, HostedBattle& battle) : _members(members), _battle(battle) {}

    void Instantiate(int sender, Rooms::Protocol::Instantiation object);
    void RequestOwnership(int sender, int viewId);
    void Call(int sender, Rooms::Protocol::RemoteCall call) const;
    /// Keeps the latest state of each object until `SendStates`.
    void TakeStates(int sender, Rooms::Protocol::States states);

    /// Sends each member one packet with the news of everybody else's objects.
    void SendStates();
    /// Tells a newcomer of every object, oldest first.
    void SendAllTo(int actor) const;

private:
    struct Object {
        Rooms::Protocol::Instantiation instantiation;
        std::optional<Rooms::Protocol::ViewState> news;
    };

    bool MayInstantiate(int sender, const Rooms::Protocol::Instantiation& object) const;
    /// The bot that the object stands for, if it does.
    std::optional<int> BotOf(const Rooms::Protocol::Instantiation& object) const;
    const Object* Find(int viewId) const;
    Object* Find(int viewId);

    RoomMembers& _members;
    HostedBattle& _battle;
    std::vector<Object> _objects;                       // Oldest first. None goes before the room does.
    std::unordered_map<int, std::size_t> _placeOfView;  // In _objects, by view id.
};

}  // namespace Server
