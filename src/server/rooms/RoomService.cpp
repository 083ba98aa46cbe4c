#include "server/rooms/RoomService.h"

#include "server/rooms/Room.h"

namespace Server {
namespace {

using namespace Rooms;

constexpr int GreetingTimeoutMs = 10'000;
/// Long, because players stay connected while they look at their rewards.
constexpr int IdleTimeoutMs = 30 * 60'000;

// A master that fires for nine bots sends about 100 small packets a second, and more after a stall.
constexpr double AllowancePerSecond = 400;
constexpr double MaxAllowance = 2000;
constexpr double SmallPacketSize = 128;
/// Each new room costs the backend a request.
constexpr double RoomCreationCost = 400;
/// How long a random join waits for the room of another who just found none: he asks for it within a round trip,
/// and it takes players once the backend has sent its settings.
constexpr int MakingRoomMs = 2'000;

}  // namespace

RoomService::RoomService(ITransport& transport, IBattleBackend& backend, const IClock& clock, Random random,
                         int maxMatchSeconds, RoomTestSetup test)
    : _context{transport, backend, clock, random, maxMatchSeconds, test} {}

RoomService::~RoomService() = default;

void RoomService::OnConnected(PeerId peer) {
    const std::int64_t now = _context.clock.Milliseconds();
    _connections[peer] = {
        .peer = peer, .deadline = now + GreetingTimeoutMs, .allowance = MaxAllowance, .lastPacketTime = now};
}

void RoomService::OnPacket(PeerId peer, std::span<const std::uint8_t> packet) {
    const auto found = _connections.find(peer);
    if (found == _connections.end()) return;
    try {
        Receive(found->second, packet);
    } catch (const std::exception& error) {
        _context.kicks.emplace_back(peer, error.what());
    }
    CarryOutKicks();
}

void RoomService::OnDisconnected(PeerId peer) {
    auto entry = _connections.extract(peer);
    if (entry) Leave(entry.mapped(), true);
}

void RoomService::Tick() {
    _context.mailbox->Deliver();
    for (const auto& room : _rooms) Guarded("running a room", [&] { room->Tick(); });

    const std::int64_t now = _context.clock.Milliseconds();
    for (const auto& [peer, connection] : _connections) {
        if (!connection.room && now > connection.deadline) _context.kicks.emplace_back(peer, "Idle for too long");
    }
    CarryOutKicks();
    DisposeOfRooms();
    RunHeldSearches();
}

int RoomService::RoomCount() const {
    return static_cast<int>(_rooms.size());
}

bool RoomService::SpendAllowance(Connection& connection, std::size_t packetSize) const {
    const std::int64_t now = _context.clock.Milliseconds();
    const double earned =
        static_cast<double>(now - std::exchange(connection.lastPacketTime, now)) / 1000 * AllowancePerSecond;
    connection.allowance =
        std::min(MaxAllowance, connection.allowance + earned) - std::max(1.0, packetSize / SmallPacketSize);
    return connection.allowance >= 0;
}

template <class Message>
void RoomService::Handle(Connection& connection, Message message) {
    if (connection.room) connection.room->Handle(connection.actor, std::move(message));
}

void RoomService::Receive(Connection& connection, std::span<const std::uint8_t> packet) {
    if (packet.size() > Protocol::MaxClientPacket) throw std::length_error("A packet is too long");
    if (!SpendAllowance(connection, packet.size())) throw std::length_error("Too many packets");
    if (connection.room) connection.room->Members().NoteHeardFrom(connection.actor);
    std::visit([&](auto message) { Handle(connection, std::move(message)); },
               Protocol::DecodeClientMessage(packet).value);
}

void RoomService::Handle(Connection&, std::monostate) {
    throw std::invalid_argument("Unknown message");
}

void RoomService::Handle(Connection& connection, Protocol::Hello hello) {
    if (connection.gameVersion) return;
    if (hello.ProtocolVersion != Protocol::Version) {
        return Close(connection.peer, DisconnectCause::IncompatibleVersion,
                     "The server speaks another version of the protocol");
    }
    connection.gameVersion = std::move(hello.GameVersion);
    Detach(connection);
    Send(connection, Protocol::Welcome{});
}

void RoomService::Handle(Connection& connection, Protocol::TimeProbe probe) {
    probe.ServerTime = Protocol::ToServerTime(_context.clock.Milliseconds());
    Send(connection, probe);
}

void RoomService::Handle(Connection& connection, Protocol::CreateRoom request) {
    if (!MayJoin(connection, request.Player)) return;
    connection.allowance -= RoomCreationCost;
    // Clients set their battle clocks by this, so a server that keeps battles short says so here.
    auto& properties = request.Options.Properties;
    if (const auto matchTime = properties.Get<int>("MatchTime"))
        properties.Set("MatchTime", std::clamp(*matchTime, 1, _context.maxMatchSeconds));
    if (_context.test.map) properties.Set("map", *_context.test.map);
    _rooms.push_back(std::make_unique<Room>(_context, *connection.gameVersion, request.Options));
    Join(connection, *_rooms.back(), std::move(request.Player));
}

void RoomService::Handle(Connection& connection, Protocol::JoinRandomRoom request) {
    if (!MayJoin(connection, request.Player)) return;
    std::erase_if(_held, [&](const Search& held) { return held.peer == connection.peer; });
    if (Room* room = FindRoom(connection, request)) return Join(connection, *room, std::move(request.Player));

    const std::int64_t until = _context.clock.Milliseconds() + MakingRoomMs;
    if (AnotherIsMakingRoom(connection, request)) {
        _held.push_back({connection.peer, std::move(request), until});
        return;
    }
    _fruitless.push_back({connection.peer, request, until});
    Send(connection, Protocol::Refused{RoomError::NoMatch, "No match found"});
}

Room* RoomService::FindRoom(const Connection& connection, const Protocol::JoinRandomRoom& request) const {
    const auto match =
        std::ranges::find_if(_rooms, [&](const auto& room) { return room->Matches(*connection.gameVersion, request); });
    return match == _rooms.end() ? nullptr : match->get();
}

bool RoomService::AnotherIsMakingRoom(const Connection& connection, const Protocol::JoinRandomRoom& request) const {
    return std::ranges::any_of(_fruitless, [&](const Search& search) {
        const auto other = _connections.find(search.peer);
        return search.peer != connection.peer && other != _connections.end() &&
               (!other->second.room || !other->second.room->IsGathering()) &&
               other->second.gameVersion == connection.gameVersion && search.request.MaxPlayers == request.MaxPlayers &&
               search.request.Filter == request.Filter;
    });
}

void RoomService::RunHeldSearches() {
    const std::int64_t now = _context.clock.Milliseconds();
    std::erase_if(_fruitless, [&](const Search& search) { return now > search.until; });
    for (Search& held : std::exchange(_held, {})) {
        const auto found = _connections.find(held.peer);
        if (found == _connections.end() || found->second.room) continue;
        Connection& connection = found->second;
        if (Room* room = FindRoom(connection, held.request)) {
            Join(connection, *room, std::move(held.request.Player));
        } else if (now > held.until || !AnotherIsMakingRoom(connection, held.request)) {
            Send(connection, Protocol::Refused{RoomError::NoMatch, "No match found"});
        } else {
            _held.push_back(std::move(held));
        }
    }
}

void RoomService::Handle(Connection& connection, Protocol::LeaveRoom) {
    Leave(connection, false);
}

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
    if (!connection.room) return;
    Guarded("leaving a room", [&] { connection.room->Leave(connection.actor, dropped); });
    Detach(connection);
}

void RoomService::Detach(Connection& connection) {
    connection.room = nullptr;
    connection.deadline = _context.clock.Milliseconds() + IdleTimeoutMs;
}

void RoomService::Send(const Connection& connection, const Protocol::ServerMessage& message) {
    _context.transport.Send(connection.peer, Protocol::Encode(message), Delivery::Reliable);
}

void RoomService::Close(PeerId peer, DisconnectCause cause, const std::string& reason) {
    auto entry = _connections.extract(peer);
    if (!entry) return;
    Log::Info("Closing room connection {}: {:?}", peer, reason);
    Leave(entry.mapped(), false);
    Send(entry.mapped(), Protocol::Closed{cause, reason});
    _context.transport.Close(peer);
}

void RoomService::CarryOutKicks() {
    for (const auto& [peer, reason] : std::exchange(_context.kicks, {}))
        Close(peer, DisconnectCause::DisconnectByServer, reason);
}

void RoomService::DisposeOfRooms() {
    std::erase_if(_rooms, [this](const auto& room) {
        if (!room->IsOver()) return false;
        // Those still in a finished room are not told: it would throw them out of their reward screens.
        for (const PeerId peer : room->Members().Peers()) Detach(_connections.at(peer));
        return true;
    });
}

}  // namespace Server
