#pragma once

#include <functional>
#include <memory>

#include "core/components/BaseObj.h"
#include "room/RoomClient.h"

namespace Quorvane {

class RoomPrefabPool;

/// The game's connection to the room service. It asks for rooms, and turns what the service reports into the game's
/// events and decisions; it knows nothing of the battle.
class P2PNet : public BaseObj {
public:
    using ErrorCallback = std::function<void(Rooms::DisconnectCause)>;

    Event<> ConnectToMaster;
    Event<> LeftRoom;
    /// A connection never came up, or broke. `Disconnected` follows both.
    Event<Rooms::DisconnectCause> FailedToConnect;
    Event<Rooms::DisconnectCause> ConnectionFail;
    /// Every network object is back in its pool by then.
    Event<> Disconnected;
    Event<> RoomPlayerDisconnected;

    Rooms::RoomClient& Client() const { return *_client; }
    bool InRoom() const { return _client->InRoom(); }
    bool IsOffline() const { return _client->IsOffline(); }
    bool IsMaster() const { return _client->IsMasterClient(); }
    /// The round trip in milliseconds.
    int GetPing() const { return _client->GetPing(); }
    bool HasRoomConnectionError() const;

    /// The callback runs once, at the next connection.
    void Init(std::function<void()> callback);
    /// The callback hears of this attempt's failure only.
    void InitializeConnection(ErrorCallback connectErrorCallback);
    void Disconnect() { _client->Disconnect(); }
    void SetPlayerName(std::string name) { _client->SetNickName(std::move(name)); }
    /// What the other players get to know about this one.
    static PropertyTable CreatePlayerProps(const std::string& profileToken);

    /// A room that the matchmaking of ordinary battles does not find.
    void CreateRoomTutorial(PropertyTable roomProps);
    void CreateRoom();
    /// Creates a room when none matches.
    void JoinRandomRoom(const PropertyTable& hashTable, std::uint8_t maxPlayers);
    /// Whether the room's properties were made two minutes ago or more.
    bool IsRoomAddled() const;
    /// Online only.
    void CloseRoom();
    bool IsRoomClosed() const;
    /// The master closes a room that still takes players long after the join, and gives up one that never started.
    void CheckRoomAndCloseIfStuck();

    /// By default it goes to the room's referee alone.
    bool RaiseEvent(std::uint8_t eventCode, const Rooms::Bytes& eventContent, bool sendReliable = true,
                    const Rooms::RaiseEventOptions& options = {});

private:
    void OnSpawn() override;
    void OnFrame() override { _client->Update(); }
    void ListenToConnection();
    void ListenToRoom();

    void RequestRoom(const PropertyTable& properties, const std::string& diagnostic);
    void CreateMatchEvent();
    void OnConnectedToMaster();
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnMasterClientSwitched(const Rooms::RoomPlayer& master);
    void ReportFailure(Rooms::DisconnectCause cause, const std::string& prefix, const std::string& eventName) const;

    std::unique_ptr<Rooms::RoomClient> _client;
    Ref<RoomPrefabPool> _roomObjectsPool;
    std::function<void()> _initCallback;
    Subscription _connectError;
    double _startBattleTime = 0;
};

}  // namespace Quorvane
