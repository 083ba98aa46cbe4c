/*
 * Seats a room's members and carries what the server tells them. Each member has a private seat,
 * with all his properties and an outbox, and a public entry in _info, which is what clients get;
 * Add, Remove and SetProperties change both together. Reliable messages collect in the outboxes
 * until a Flush, while state packets go straight to the transport. Kick only lists the peer in the
 * shared context, so no seat disappears in the middle of a call.
 */
#include "server/rooms/RoomMembers.h"

namespace Server {
namespace {

using namespace Rooms;

constexpr int MaxActorNumber = 255;  // Battle events carry it in a byte.
constexpr std::size_t MaxPublicPlayerSize = 768;
constexpr std::size_t MaxPlayerSize = Protocol::MaxClientPacket;
constexpr std::size_t MaxBatchSize = 1100;  // What one datagram holds.
/// Clients send something every second. The bots stand still while their master is away, so the role moves on long
/// before its connection times out.
constexpr int MaxMasterSilenceMs = 3000;

/// The profile token is for the rules alone.
PropertyTable Public(PropertyTable properties) {
    properties.Remove("Profile");
    return properties;
}

// Measured as the whole encoded PlayerJoined message, not as the properties alone.
std::size_t WireSize(RoomPlayer player) {
    return Protocol::Encode(Protocol::ServerMessage(Protocol::PlayerJoined{std::move(player)})).size();
}

}  // namespace

RoomMembers::RoomMembers(RoomContext& context, std::string name, const RoomOptions& options)
    : _context(context),
      _info{.Name = std::move(name), .MaxPlayers = options.MaxPlayers, .Properties = options.Properties} {}

bool RoomMembers::Acceptable(const RoomPlayer& player) {
    return WireSize(player) <= MaxPlayerSize &&
           WireSize({.NickName = player.NickName, .Properties = Public(player.Properties)}) <= MaxPublicPlayerSize;
}

// A MaxPlayers of 0 sets no limit of its own, so 0 and 30 both give 20, and 6 gives 6. Actor
// numbers are not reused: once 255 have been given out, the room takes nobody, however many seats
// are free.
bool RoomMembers::HasVacancy() const {
    const int limit = _info.MaxPlayers == 0 ? MaxRoomSize : std::min<int>(_info.MaxPlayers, MaxRoomSize);
    return _info.PlayerCount() < limit && _lastActor < MaxActorNumber;
}

std::vector<PeerId> RoomMembers::Peers() const {
    std::vector<PeerId> peers;
    for (const auto& [actor, seat] : _seats) peers.push_back(seat.peer);
    return peers;
}

int RoomMembers::Add(PeerId peer, RoomPlayer player) {
    const int actor = ++_lastActor;
    const std::int64_t now = _context.clock.Milliseconds();
    // Has to come before the seat is made, since Empty looks at the seats. The first to arrive
    // leads.
    if (Empty()) _info.MasterActor = actor;
    // The properties are copied here because the next line moves them into the public entry.
    _seats[actor] = {peer, player.Properties, now, now};
    _info.Players.push_back({actor, std::move(player.NickName), Public(std::move(player.Properties))});

    // Joined holds the whole room with the newcomer already in it, so the broadcast after it
    // leaves him out.
    SendTo(actor, Protocol::Joined{_info, actor});
    Broadcast(Protocol::PlayerJoined{_info.Players.back()}, actor);
    return actor;
}

void RoomMembers::Remove(int actor, bool dropped) {
    // The outbox goes with the seat, so what still waits in it is sent first.
    Flush(_seats.at(actor));
    _seats.erase(actor);
    std::erase_if(_info.Players, [actor](const RoomPlayer& player) { return player.ActorNumber == actor; });
    // The map is sorted by actor number: when 2 leaves 2, 5 and 7, the role goes to 5.
    if (IsMaster(actor) && !Empty()) _info.MasterActor = _seats.begin()->first;
    Broadcast(Protocol::PlayerLeft{actor, _info.MasterActor, dropped});
}

void RoomMembers::SetProperties(int actor, const PropertyTable& changes) {
    RoomPlayer& player = *_info.FindPlayer(actor);
    // Changes are tried on a copy, so a refused change leaves the stored properties as they were.
    PropertyTable merged = PropertiesOf(actor);
    merged.Merge(changes);
    if (!Acceptable({.NickName = player.NickName, .Properties = merged}))
        return Kick(actor, "Too many player properties");

    player.Properties = Public(merged);
    _seats.at(actor).properties = std::move(merged);
    Broadcast(Protocol::PlayerProperties{Public(changes), actor}, actor);
}

void RoomMembers::SetFlags(bool open, bool visible) {
    if (open == _info.IsOpen && visible == _info.IsVisible) return;
    _info.IsOpen = open;
    _info.IsVisible = visible;
    Broadcast(Protocol::RoomFlags{open, visible});
}

void RoomMembers::SetMaster(int actor) {
    if (!_seats.contains(actor) || IsMaster(actor)) return;
    _info.MasterActor = actor;
    Broadcast(Protocol::MasterChange{actor});
}

void RoomMembers::ReplaceSilentMaster() {
    const std::int64_t now = _context.clock.Milliseconds();
    const auto present = [now](const auto& entry) { return now - entry.second.lastHeard <= MaxMasterSilenceMs; };
    // The lookup needs the master to have a seat whenever anyone has. Add, Remove and SetMaster
    // see to that.
    if (Empty() || present(*_seats.find(_info.MasterActor))) return;
    // Takes the lowest actor number heard from within the limit. If all are silent, the master
    // stays.
    if (const auto next = std::ranges::find_if(_seats, present); next != _seats.end()) SetMaster(next->first);
}

void RoomMembers::SendTo(int actor, const Protocol::ServerMessage& message) {
    if (const auto seat = _seats.find(actor); seat != _seats.end()) Queue(seat->second, Protocol::Encode(message));
}

void RoomMembers::Broadcast(const Protocol::ServerMessage& message, int except) {
    const Bytes encoded = Protocol::Encode(message);
    for (auto& [actor, seat] : _seats) {
        if (actor != except) Queue(seat, encoded);
    }
}

void RoomMembers::SendStates(int actor, const Bytes& packet) const {
    _context.transport.Send(_seats.at(actor).peer, packet, Delivery::Unreliable);
}

void RoomMembers::Flush() {
    for (auto& [actor, seat] : _seats) Flush(seat);
}

void RoomMembers::Queue(Seat& seat, const Bytes& message) const {
    // With 1000 bytes waiting, a message of 150 would make 1150, so the 1000 go out first. A
    // message above the limit is not split: it travels as a batch of its own.
    if (seat.outbox.size() + message.size() > MaxBatchSize) Flush(seat);
    seat.outbox.insert(seat.outbox.end(), message.begin(), message.end());
}

void RoomMembers::Flush(Seat& seat) const {
    if (!seat.outbox.empty()) _context.transport.Send(seat.peer, seat.outbox, Delivery::Reliable);
    seat.outbox.clear();
}

void RoomMembers::Kick(int actor, std::string reason) const {
    if (const auto seat = _seats.find(actor); seat != _seats.end())
        _context.kicks.emplace_back(seat->second.peer, std::move(reason));
}

}  // namespace Server
