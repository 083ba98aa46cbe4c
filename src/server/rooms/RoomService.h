#pragma once

#include <map>

#include "room/Protocol.h"
#include "server/rooms/RoomContext.h"

namespace Server {

class Room;

/// The room server without its socket and its thread: it greets connections, puts them into rooms and hands each room
/// its members' messages. Whatever a peer sends costs at most that peer's connection.
class RoomService final : public Rooms::EnetHost::IListener {
public:
    RoomService(Rooms::ITransport& transport, IBattleBackend& backend, const IClock& clock, Random random,
                int maxMatchSeconds = DefaultMaxMatchSeconds, RoomTestSetup test = {});
    ~RoomService() override;

    void OnConnected(PeerId peer) override;
    void OnPacket(PeerId peer, std::span<const std::uint8_t> packet) override;
    void OnDisconnected(PeerId peer) override;

    /// Runs backend replies and timers, sends object states and clears up. Call it many times a second.
    void Tick();
    int RoomCount() const;

private:
    struct Connection {
        PeerId peer = 0;
        std::optional<std::string> gameVersion;  // Known from the greeting on.
        Room* room = nullptr;
        int actor = 0;
        std::int64_t deadline = 0;  // To greet or to get into a room.
        double allowance = 0;       // Of traffic, in small packets.
        std::int64_t lastPacketTime = 0;
    };

    /// A random join that found no room.
    struct Search {
        PeerId peer = 0;
        Rooms::Protocol::JoinRandomRoom request;
        std::int64_t until = 0;
    };

    bool SpendAllowance(Connection& connection, std::size_t packetSize) const;
    void Receive(Connection& connection, std::span<const std::uint8_t> packet);

    void Handle(Connection& connection, std::monostate);
    void Handle(Connection& connection, Rooms::Protocol::Hello hello);
    void Handle(Connection& connection, Rooms::Protocol::TimeProbe probe);
    void Handle(Connection& connection, Rooms::Protocol::CreateRoom request);
    void Handle(Connection& connection, Rooms::Protocol::JoinRandomRoom request);
    void Handle(Connection& connection, Rooms::Protocol::LeaveRoom);
    /// Everything else is for the sender's own room: a message cannot name another.
    template <class Message>
    void Handle(Connection& connection, Message message);

    /// Refuses, and returns false, when the player cannot be put into any room.
    bool MayJoin(const Connection& connection, const Rooms::RoomPlayer& player);
    void Join(Connection& connection, Room& room, Rooms::RoomPlayer player);
    void Leave(Connection& connection, bool dropped);
    void Detach(Connection& connection);
    void Send(const Connection& connection, const Rooms::Protocol::ServerMessage& message);
    void Close(PeerId peer, Rooms::DisconnectCause cause, const std::string& reason);
    void CarryOutKicks();
    void DisposeOfRooms();
    Room* FindRoom(const Connection& connection, const Rooms::Protocol::JoinRandomRoom& request) const;
    /// Whether a search for the same came to nothing a moment ago, and its player is still making his room.
    bool AnotherIsMakingRoom(const Connection& connection, const Rooms::Protocol::JoinRandomRoom& request) const;
    void RunHeldSearches();

    RoomContext _context;
    std::map<PeerId, Connection> _connections;
    std::vector<std::unique_ptr<Room>> _rooms;  // Oldest first, which is the order in which they are filled.
    // Two players who ask for a battle at once would each find no room and each make one. The first is told at
    // once; the second waits a moment for the first's room.
    std::vector<Search> _fruitless;
    std::vector<Search> _held;
};

}  // namespace Server
