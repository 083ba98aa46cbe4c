#pragma once

#include <map>

#include "room/Protocol.h"
#include "server/rooms/RoomContext.h"

namespace Server {

/// Who is in a room, who leads it and whether it takes anyone else; and the way to send them something.
class RoomMembers {
public:
    /// The most that any room holds, bots included.
    static constexpr int MaxRoomSize = 20;

    RoomMembers(RoomContext& context, std::string name, const Rooms::RoomOptions& options);

    /// Whether the server is willing to keep that much about one player.
    static bool Acceptable(const Rooms::RoomPlayer& player);

    /// The room as clients see it.
    const Rooms::RoomInfo& Info() const { return _info; }
    bool HasVacancy() const;
    bool IsMaster(int actor) const { return _info.MasterActor == actor; }
    bool Empty() const { return _seats.empty(); }
    std::vector<PeerId> Peers() const;
    /// All of a member's properties, the private ones too.
    const PropertyTable& PropertiesOf(int actor) const { return _seats.at(actor).properties; }
    std::int64_t JoinTime(int actor) const { return _seats.at(actor).joinTime; }

    /// Tells everyone, and returns the new actor number.
    int Add(PeerId peer, Rooms::RoomPlayer player);
    /// The master's role goes to the lowest actor number left.
    void Remove(int actor, bool dropped);
    void SetProperties(int actor, const PropertyTable& changes);
    void SetFlags(bool open, bool visible);
    /// Does nothing for one who is not in the room.
    void SetMaster(int actor);

    void NoteHeardFrom(int actor) { _seats.at(actor).lastHeard = _context.clock.Milliseconds(); }
    /// Hands the role on when the master has gone quiet and someone else has not.
    void ReplaceSilentMaster();

    /// These two are reliable and wait for `Flush`. They pass over actors who are not in the room, as `Kick` does.
    void SendTo(int actor, const Rooms::Protocol::ServerMessage& message);
    void Broadcast(const Rooms::Protocol::ServerMessage& message, int except = Rooms::ServerActor);
    /// A packet of `States`.
    void SendStates(int actor, const Rooms::Bytes& packet) const;
    void Kick(int actor, std::string reason) const;
    /// Sends each member its waiting messages as one packet: apart, their headers would outweigh them.
    void Flush();

private:
    struct Seat {
        PeerId peer = 0;
        PropertyTable properties;
        std::int64_t joinTime = 0;
        std::int64_t lastHeard = 0;
        Rooms::Bytes outbox;
    };

    void Queue(Seat& seat, const Rooms::Bytes& message) const;
    void Flush(Seat& seat) const;

    RoomContext& _context;
    Rooms::RoomInfo _info;
    std::map<int, Seat> _seats;
    int _lastActor = 0;
};

}  // namespace Server
