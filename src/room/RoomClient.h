#pragma once

#include "base/Clock.h"
#include "base/Event.h"
#include "room/NetworkView.h"

namespace Rooms {

class Link;
namespace Protocol {
struct ClientMessage;
struct Instantiation;
}  // namespace Protocol

/// A player's way into rooms: on a room server, or in offline mode, where the same calls work with nobody else there.
///
/// What the server says is delivered inside `Update`. In offline mode answers come before the request returns, and
/// leaving and disconnecting always report before they return. Handlers may call anything here. Main thread only.
class RoomClient {
public:
    ConnectionSettings Settings;

    Event<> ConnectedToMaster;
    /// A connection never came up, or broke. Disconnected follows both.
    Event<DisconnectCause> FailedToConnect;
    Event<DisconnectCause> ConnectionFailed;
    /// Comes after LeftRoom, with every network object back in the pool.
    Event<> Disconnected;

    /// For the creator only; JoinedRoom follows.
    Event<> CreatedRoom;
    Event<> JoinedRoom;
    Event<> LeftRoom;
    Event<RoomError, const std::string&> CreateRoomFailed;
    /// No room matches.
    Event<RoomError, const std::string&> JoinRandomFailed;
    /// A random join was refused for any other reason.
    Event<RoomError, const std::string&> JoinRoomFailed;

    Event<const RoomPlayer&> PlayerJoined;
    /// A player's connection ended without a goodbye. PlayerLeft follows.
    Event<const RoomPlayer&> PlayerActivityChanged;
    /// The player's objects stay.
    Event<const RoomPlayer&> PlayerLeft;
    Event<const RoomPlayer&> MasterClientSwitched;
    /// Code, content and the true sender, which is ServerActor for the battle rules.
    Event<std::uint8_t, const Bytes&, int> EventReceived;

    /// In offline mode the server time is this clock's, so give the in-process rules the same one.
    explicit RoomClient(const IClock& clock);
    /// Raises nothing, and gives nothing back to the pool.
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    /// Call every frame. What was sent goes out at the send rate.
    void Update();
    /// Sends at once what waits for the send beat.
    void SendOutgoingCommands();
    /// While paused, the connection stays alive and what arrives is kept in order. A disconnect ends the pause.
    void SetMessageQueueRunning(bool running) { _queueRunning = running; }
    bool IsMessageQueueRunning() const { return _queueRunning; }

    /// Both end an earlier connection first. Offline mode lasts until the next `Connect`.
    void Connect(const std::string& gameVersion);
    void ConnectOffline();
    /// Does nothing when there is no connection, nor one on its way.
    void Disconnect();

    ConnectionState State() const { return _state; }
    bool IsOffline() const { return _offline; }
    bool IsConnected() const { return _state > ConnectionState::Connecting; }
    bool IsConnectedAndReady() const { return _state == ConnectionState::ConnectedToMaster || InRoom(); }
    /// The round trip in milliseconds.
    int GetPing() const;
    /// The battle clock of the room's rules: milliseconds, in 31 bits.
    int ServerTime() const;
    /// Measures the server's clock now; it is also measured every second.
    void FetchServerTimestamp();

    /// These three return false, and raise nothing, when the client is in no state to ask.
    bool CreateRoom(const RoomOptions& options);
    /// Looks for an open, visible room of that size whose lobby properties equal every entry of the filter.
    bool JoinRandomRoom(const PropertyTable& filter, std::uint8_t maxPlayers);
    /// Network objects stay until the disconnect.
    bool LeaveRoom();

    bool InRoom() const { return _room.has_value(); }
    /// Null outside a room. Do not keep the pointer.
    const RoomInfo* CurrentRoom() const { return _room ? &*_room : nullptr; }
    /// Any member may close or hide a room; only the master can undo it.
    void SetRoomOpen(bool open);
    void SetRoomVisible(bool visible);

    const RoomPlayer& LocalPlayer() const { return _localPlayer; }
    /// Seen by others from the next join on.
    void SetNickName(std::string name) { _localPlayer.NickName = std::move(name); }
    /// Sets the given keys and leaves the others. Works outside a room too.
    void SetPlayerProperties(const PropertyTable& properties);

    bool IsMasterClient() const;
    /// Only the master can hand the role on.
    bool SetMasterClient(int actorNumber);

    /// Whether it was queued. In offline mode it reaches nobody.
    bool RaiseEvent(std::uint8_t code, const Bytes& content, bool reliable = true,
                    const RaiseEventOptions& options = {});

    /// The pool must outlive the connection.
    void SetObjectPool(INetworkObjectPool* pool) { _pool = pool; }
    /// Creates an object owned by this client: here at once, then on all others, those who join later included.
    /// Null outside a room.
    std::shared_ptr<NetworkView> Instantiate(const std::string& templateName, Vec3 position = {}, Quat rotation = {},
                                             PropertyList data = {});
    /// Gives an object back to the pool, on this client only.
    void Destroy(const INetworkObject& object);

private:
    friend class NetworkView;
    class Receiver;

    void Open(std::unique_ptr<Link> link, bool offline);
    void Send(const Protocol::ClientMessage& message, bool reliable = true);
    void Dispatch();
    void RequestRoom(const Protocol::ClientMessage& request, bool creating);
    void SetRoomFlags(bool open, bool visible);
    void ForgetRoom();

    std::shared_ptr<NetworkView> Spawn(const Protocol::Instantiation& instantiation);
    std::shared_ptr<NetworkView> FindView(int viewId) const;
    void SendStates();

    const IClock& _clock;
    std::unique_ptr<Link> _link;
    ConnectionState _state = ConnectionState::Disconnected;
    bool _offline = false;
    bool _queueRunning = true;
    bool _creating = false;

    RoomPlayer _localPlayer;
    std::optional<RoomInfo> _room;

    INetworkObjectPool* _pool = nullptr;
    std::vector<std::shared_ptr<NetworkView>> _views;
    int _viewsCreated = 0;
    std::int64_t _nextStateTime = 0;
    /// What waits for the next send beat, in the order it was sent.
    struct Outgoing;
    std::vector<Outgoing> _outgoing;
    std::int64_t _nextSendTime = 0;
};

}  // namespace Rooms
