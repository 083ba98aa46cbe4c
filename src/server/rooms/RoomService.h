#pragma once

#include <map>
#include <unordered_map>

#include "room/Protocol.h"
#include "server/rooms/ClosingLog.h"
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
    /// What a random join looks for.
    struct SearchKey {
        std::string gameVersion;
        std::uint8_t maxPlayers = 0;
        PropertyTable filter;
        bool operator==(const SearchKey&) const = default;
    };
    struct SearchKeyHash {
        std::size_t operator()(const SearchKey& key) const;
    };

    struct Connection {
        PeerId peer = 0;
        std::optional<std::string> gameVersion;  // Known from the greeting on.
        Room* room = nullptr;
        int actor = 0;
        std::int64_t deadline = 0;  // To greet or to get into a room.
        double allowance = 0;       // Of traffic, in small packets.
        std::int64_t lastPacketTime = 0;
        /// What it was last told that no room matches, while it may be making one.
        std::optional<SearchKey> makingRoomFor;
    };

    /// A random join that waits for another's room.
    struct HeldSearch {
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
    /// Out of its room, with that long to find another or to go.
    void Detach(Connection& connection, int timeoutMs);
    void Send(const Connection& connection, const Rooms::Protocol::ServerMessage& message);
    void Close(PeerId peer, Rooms::DisconnectCause cause, const std::string& reason);
    void CarryOutKicks();
    void DisposeOfRooms();
    Room* FindRoom(const Connection& connection, const Rooms::Protocol::JoinRandomRoom& request) const;
    static SearchKey KeyOf(const Connection& connection, const Rooms::Protocol::JoinRandomRoom& request);
    /// Whether a search for the same came to nothing a moment ago, and its player is still making his room. Forgets
    /// those that are no longer making one on the way, so that the cost stays with the few that are.
    bool AnotherIsMakingRoom(const Connection& connection, const SearchKey& key);
    void NoteMakingRoom(Connection& connection, SearchKey key);
    void ForgetMakingRoom(Connection& connection);
    void RunHeldSearches();

    RoomContext _context;
    ClosingLog _closingLog;
    std::int64_t _nextDeadlineCheck = 0;
    std::map<PeerId, Connection> _connections;
    std::vector<std::unique_ptr<Room>> _rooms;  // Oldest first, which is the order in which they are filled.
    // Two players who ask for a battle at once would each find no room and each make one. The first is told at
    // once; the second waits a moment for the first's room. Each connection has at most one search of each kind, so
    // that what a flood of joins leaves behind is no more than its connections.
    std::unordered_map<SearchKey, std::map<PeerId, std::int64_t>, SearchKeyHash> _makingRoom;  // Until when.
    std::map<PeerId, HeldSearch> _held;
};

}  // namespace Server
