/*
 * Turns the transport's events into connections, and connections into members of rooms. OnPacket
 * charges a packet to its sender's allowance, decodes it and picks a Handle overload; a connection
 * has to greet before it can create or join a room, and what the service does not handle itself
 * goes to the sender's room. Tick moves everything that depends on time: backend replies, rooms,
 * deadlines and held searches. Kicks from any of these gather in the shared context and are
 * carried out once the work that asked for them is done. Connections point at rooms without owning
 * them, so they are detached before a finished room is destroyed.
 */
#include "server/rooms/RoomService.h"

#include "server/rooms/Room.h"

namespace Server {
namespace {

using namespace Rooms;

constexpr int GreetingTimeoutMs = 10'000;
/// From the greeting, or from leaving a room, to the next: the game asks the backend for its tokens in between, and
/// gives up on an answer after 30 s.
constexpr int JoinTimeoutMs = 40'000;
/// After a battle, since its players stay connected while they look at their rewards.
constexpr int RewardsTimeoutMs = 30 * 60'000;
constexpr int DeadlineCheckMs = 250;

// A master that fires for nine bots sends about 100 small packets a second, and more after a stall.
constexpr double AllowancePerSecond = 400;
// Both the opening balance and the most that can be saved up: five seconds of earnings at 400 a
// second.
constexpr double MaxAllowance = 2000;
// A packet costs its size divided by this, but at least 1: 40 bytes cost 1 and 640 bytes cost 5.
constexpr double SmallPacketSize = 128;
/// Each new room costs the backend a request.
constexpr double RoomCreationCost = 400;
/// How long a random join waits for the room of another who just found none: he asks for it within a round trip,
/// and it takes players once the backend has sent its settings.
constexpr int MakingRoomMs = 2'000;

}  // namespace

RoomService::RoomService(ITransport& transport, IBattleBackend& backend, const IClock& clock, Random random,
                         int maxMatchSeconds, RoomTestSetup test)
    : _context{transport, backend, clock, random, maxMatchSeconds, test}, _closingLog(clock) {}

// Defined here because the header only declares Room, and destroying the list of rooms needs the
// whole type.
RoomService::~RoomService() = default;

void RoomService::OnConnected(PeerId peer) {
    const std::int64_t now = _context.clock.Milliseconds();
    // No game version is set yet, so MayJoin refuses this connection until its Hello has been
    // accepted.
    _connections[peer] = {
        .peer = peer, .deadline = now + GreetingTimeoutMs, .allowance = MaxAllowance, .lastPacketTime = now};
}

void RoomService::OnPacket(PeerId peer, std::span<const std::uint8_t> packet) {
    const auto found = _connections.find(peer);
    if (found == _connections.end()) return;
    try {
        Receive(found->second, packet);
    } catch (const std::exception& error) {
        // Whatever a packet makes the code throw, from a bad length to an unknown message, ends as
        // a kick of its sender, with the error's text as the reason.
        _context.kicks.emplace_back(peer, error.what());
    }
    // Done after Receive has returned, since closing destroys the connection that it works on.
    CarryOutKicks();
}

void RoomService::OnDisconnected(PeerId peer) {
    // Taken out of the map first; the extracted entry keeps the connection alive while its room
    // and searches are cleared up. Unlike Close, this sends the peer nothing.
    auto entry = _connections.extract(peer);
    if (!entry) return;
    Leave(entry.mapped(), true);
    ForgetMakingRoom(entry.mapped());
    _held.erase(peer);
}

// The order matters at the end: kicks come before finished rooms are destroyed, because a kicked
// member still has to leave his room, and held searches come last, so that they see only the rooms
// that remain.
void RoomService::Tick() {
    _context.mailbox->Deliver();
    for (const auto& room : _rooms) Guarded("running a room", [&] { room->Tick(); });

    const std::int64_t now = _context.clock.Milliseconds();
    // Deadlines are seconds long: a look now and then is enough, and spares a walk over every connection each turn.
    if (now >= _nextDeadlineCheck) {
        _nextDeadlineCheck = now + DeadlineCheckMs;
        for (const auto& [peer, connection] : _connections) {
            // Members of a room have no deadline. Others are listed rather than closed here, since
            // closing would erase from the map being walked.
            if (!connection.room && now > connection.deadline) _context.kicks.emplace_back(peer, "Idle for too long");
        }
    }
    CarryOutKicks();
    DisposeOfRooms();
    RunHeldSearches();
    _closingLog.Tick();
}

int RoomService::RoomCount() const {
    return static_cast<int>(_rooms.size());
}

// Earns for the time since the last packet, then pays for this one. 50 ms earn 20. The balance may
// go below zero: creating a room with 100 left makes it -300, and a small packet within the next
// three quarters of a second then fails.
bool RoomService::SpendAllowance(Connection& connection, std::size_t packetSize) const {
    const std::int64_t now = _context.clock.Milliseconds();
    // Reading the last time also sets it to now, so no interval is paid out twice.
    const double earned =
        static_cast<double>(now - std::exchange(connection.lastPacketTime, now)) / 1000 * AllowancePerSecond;
    connection.allowance =
        std::min(MaxAllowance, connection.allowance + earned) - std::max(1.0, packetSize / SmallPacketSize);
    return connection.allowance >= 0;
}

template <class Message>
void RoomService::Handle(Connection& connection, Message message) {
    // Messages from someone outside a room are ignored, not punished: they may have been on their
    // way when he left or the room ended.
    if (connection.room) connection.room->Handle(connection.actor, std::move(message));
}

void RoomService::Receive(Connection& connection, std::span<const std::uint8_t> packet) {
    // Length and allowance are checked before decoding, so a packet that is refused costs no more
    // than this.
    if (packet.size() > Protocol::MaxClientPacket) throw std::length_error("A packet is too long");
    if (!SpendAllowance(connection, packet.size())) throw std::length_error("Too many packets");
    // Any packet within the limits counts as a sign of life. It is noted before the message is
    // handled, because a LeaveRoom takes the connection out of the room.
    if (connection.room) connection.room->Members().NoteHeardFrom(connection.actor);
    std::visit([&](auto message) { Handle(connection, std::move(message)); },
               Protocol::DecodeClientMessage(packet).value);
}

void RoomService::Handle(Connection&, std::monostate) {
    throw std::invalid_argument("Unknown message");
}

void RoomService::Handle(Connection& connection, Protocol::Hello hello) {
    // A second Hello has to stop here: Detach below would cut a player off from his room while he
    // still had a seat in it.
    if (connection.gameVersion) return;
    if (hello.ProtocolVersion != Protocol::Version) {
        return Close(connection.peer, DisconnectCause::IncompatibleVersion,
                     "The server speaks another version of the protocol");
    }
    connection.gameVersion = std::move(hello.GameVersion);
    // There is no room to leave yet; this only starts the time for getting into one.
    Detach(connection, JoinTimeoutMs);
    Send(connection, Protocol::Welcome{});
}

// Answered before the greeting too. Only the server's time is filled in; the rest goes back as it
// came.
void RoomService::Handle(Connection& connection, Protocol::TimeProbe probe) {
    probe.ServerTime = Protocol::ToServerTime(_context.clock.Milliseconds());
    Send(connection, probe);
}

void RoomService::Handle(Connection& connection, Protocol::CreateRoom request) {
    // Past this check the game version is known to be set, which the lines below rely on.
    if (!MayJoin(connection, request.Player)) return;
    connection.allowance -= RoomCreationCost;
    // Clients set their battle clocks by this, so a server that keeps battles short says so here.
    auto& properties = request.Options.Properties;
    // With a limit of 300, a wish for 900 becomes 300 and one for 0 becomes 1. A room that names
    // no time is left without one.
    if (const auto matchTime = properties.Get<int>("MatchTime"))
        properties.Set("MatchTime", std::clamp(*matchTime, 1, _context.maxMatchSeconds));
    if (_context.test.map) properties.Set("map", *_context.test.map);
    // Rooms are held by pointer, so those that connections keep stay valid when the list grows.
    _rooms.push_back(std::make_unique<Room>(_context, *connection.gameVersion, request.Options));
    Join(connection, *_rooms.back(), std::move(request.Player));
}

void RoomService::Handle(Connection& connection, Protocol::JoinRandomRoom request) {
    if (!MayJoin(connection, request.Player)) return;
    // A new search takes the place of one still waiting, so a connection gets one answer at most
    // from the held ones.
    _held.erase(connection.peer);
    if (Room* room = FindRoom(connection, request)) return Join(connection, *room, std::move(request.Player));

    const std::int64_t until = _context.clock.Milliseconds() + MakingRoomMs;
    SearchKey key = KeyOf(connection, request);
    if (AnotherIsMakingRoom(connection, key)) {
        // Nothing is sent yet: RunHeldSearches answers, with a room or a refusal.
        _held[connection.peer] = {std::move(request), until};
        return;
    }
    // From now on, others with the same search wait for this player, who is told that there is no
    // match and may make a room.
    NoteMakingRoom(connection, std::move(key));
    Send(connection, Protocol::Refused{RoomError::NoMatch, "No match found"});
}

Room* RoomService::FindRoom(const Connection& connection, const Protocol::JoinRandomRoom& request) const {
    const auto match =
        std::ranges::find_if(_rooms, [&](const auto& room) { return room->Matches(*connection.gameVersion, request); });
    return match == _rooms.end() ? nullptr : match->get();
}

RoomService::SearchKey RoomService::KeyOf(const Connection& connection, const Protocol::JoinRandomRoom& request) {
    return {*connection.gameVersion, request.MaxPlayers, request.Filter};
}

// Covers the same three parts that equality compares.
std::size_t RoomService::SearchKeyHash::operator()(const SearchKey& key) const {
    std::size_t hash = std::hash<std::string>()(key.gameVersion) ^ key.maxPlayers;
    const auto mix = [&](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15U + (hash << 6U) + (hash >> 2U); };
    for (const auto& [name, value] : key.filter) {
        mix(std::hash<std::string>()(name));
        // The type goes in as well, so that values of different types whose own hashes agree, such
        // as a true and a 1, still differ.
        mix(value.index());
        std::visit(
            [&]<class T>(const T& held) {
                // A vector is hashed axis by axis. An empty value adds nothing beyond its type.
                if constexpr (std::is_same_v<T, Vec3>) {
                    for (int axis = 0; axis < 3; ++axis) mix(std::hash<float>()(held[axis]));
                } else if constexpr (!std::is_same_v<T, std::monostate>) {
                    mix(std::hash<T>()(held));
                }
            },
            value);
    }
    return hash;
}

bool RoomService::AnotherIsMakingRoom(const Connection& connection, const SearchKey& key) {
    const auto found = _makingRoom.find(key);
    if (found == _makingRoom.end()) return false;
    const std::int64_t now = _context.clock.Milliseconds();
    auto& searchers = found->second;
    bool another = false;
    // Stops at the first other player who is still making a room. The asker's own entry is passed
    // over but kept.
    for (auto searcher = searchers.begin(); !another && searcher != searchers.end();) {
        const auto other = _connections.find(searcher->first);
        // One whose room is up has made it: it matched, or it never will.
        const bool making = other != _connections.end() && now <= searcher->second &&
                            (!other->second.room || !other->second.room->IsGathering());
        if (!making) {
            // The connection's note and the table's entry are cleared together: each stands for
            // the other.
            if (other != _connections.end()) other->second.makingRoomFor.reset();
            searcher = searchers.erase(searcher);
            continue;
        }
        another = searcher->first != connection.peer;
        ++searcher;
    }
    if (searchers.empty()) _makingRoom.erase(found);
    return another;
}

void RoomService::NoteMakingRoom(Connection& connection, SearchKey key) {
    // Drops the entry under an earlier search, which would otherwise stay behind when the
    // connection's note is overwritten.
    ForgetMakingRoom(connection);
    // Uses the key before the next line moves it away.
    _makingRoom[key][connection.peer] = _context.clock.Milliseconds() + MakingRoomMs;
    connection.makingRoomFor = std::move(key);
}

void RoomService::ForgetMakingRoom(Connection& connection) {
    if (!connection.makingRoomFor) return;
    if (const auto found = _makingRoom.find(*connection.makingRoomFor); found != _makingRoom.end()) {
        found->second.erase(connection.peer);
        if (found->second.empty()) _makingRoom.erase(found);
    }
    connection.makingRoomFor.reset();
}

// Settles each held search in one of four ways: dropped if its player is gone or already has a
// room, joined if a room now matches, refused if waiting is pointless, or kept for the next turn.
void RoomService::RunHeldSearches() {
    const std::int64_t now = _context.clock.Milliseconds();
    for (auto held = _held.begin(); held != _held.end();) {
        const auto found = _connections.find(held->first);
        if (found == _connections.end() || found->second.room) {
            held = _held.erase(held);
            continue;
        }
        Connection& connection = found->second;
        if (Room* room = FindRoom(connection, held->second.request)) {
            Join(connection, *room, std::move(held->second.request.Player));
        } else if (now > held->second.until ||
                   !AnotherIsMakingRoom(connection, KeyOf(connection, held->second.request))) {
            Send(connection, Protocol::Refused{RoomError::NoMatch, "No match found"});
        } else {
            ++held;
            continue;
        }
        held = _held.erase(held);
    }
}

void RoomService::Handle(Connection& connection, Protocol::LeaveRoom) {
    Leave(connection, false);
}

// The greeting must be done, the connection must be in no room, and the player must fit the size
// limits. A refusal leaves the connection open.
bool RoomService::MayJoin(const Connection& connection, const RoomPlayer& player) {
    if (connection.gameVersion && !connection.room && RoomMembers::Acceptable(player)) return true;
    Send(connection, Protocol::Refused{RoomError::InvalidRequest, "The request is out of turn or too large"});
    return false;
}

void RoomService::Join(Connection& connection, Room& room, RoomPlayer player) {
    connection.actor = room.Join(connection.peer, std::move(player));
    connection.room = &room;
}

void RoomService::Leave(Connection& connection, bool dropped) {
    // A LeaveRoom from outside a room does nothing, so repeating it does not push the deadline
    // back.
    if (!connection.room) return;
    Guarded("leaving a room", [&] { connection.room->Leave(connection.actor, dropped); });
    Detach(connection, JoinTimeoutMs);
}

void RoomService::Detach(Connection& connection, int timeoutMs) {
    // Only this side of the link is cut. Where the room should know, Leave tells it first.
    connection.room = nullptr;
    connection.deadline = _context.clock.Milliseconds() + timeoutMs;
}

void RoomService::Send(const Connection& connection, const Protocol::ServerMessage& message) {
    _context.transport.Send(connection.peer, Protocol::Encode(message), Delivery::Reliable);
}

void RoomService::Close(PeerId peer, DisconnectCause cause, const std::string& reason) {
    // Once the entry is out, a second kick for the same peer, or a later OnDisconnected, finds
    // nothing and returns.
    auto entry = _connections.extract(peer);
    if (!entry) return;
    _closingLog.Closed(peer, reason);
    Leave(entry.mapped(), false);
    ForgetMakingRoom(entry.mapped());
    _held.erase(peer);
    // The reason has to be sent before the transport closes the peer.
    Send(entry.mapped(), Protocol::Closed{cause, reason});
    _context.transport.Close(peer);
}

void RoomService::CarryOutKicks() {
    // The list is swapped for an empty one first, since a departure may add kicks. Those wait for
    // the next call instead of growing the list during the loop.
    for (const auto& [peer, reason] : std::exchange(_context.kicks, {}))
        Close(peer, DisconnectCause::DisconnectByServer, reason);
}

void RoomService::DisposeOfRooms() {
    std::erase_if(_rooms, [this](const auto& room) {
        if (!room->IsOver()) return false;
        // Those still in a finished room are not told: it would throw them out of their reward screens.
        for (const PeerId peer : room->Members().Peers()) Detach(_connections.at(peer), RewardsTimeoutMs);
        return true;
    });
}

}  // namespace Server
