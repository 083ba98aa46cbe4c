#pragma once

#include <memory>

#include "core/components/BaseObj.h"
#include "room/RoomClient.h"

namespace Quorvane {

/// The game's connection to the room service.
// TODO: only what ships and the scene flows ask of it is here.
class P2PNet : public BaseObj {
public:
    Event<> ConnectToMaster;
    Event<Rooms::DisconnectCause> FailedToConnect;
    Event<Rooms::DisconnectCause> ConnectionFail;
    Event<> Disconnected;

    void Init(std::function<void()> /*callback*/) {}
    void InitializeConnection(std::function<void(Rooms::DisconnectCause)> /*connectErrorCallback*/) {}
    void SetPlayerName(std::string name) { _client->SetNickName(std::move(name)); }
    void Disconnect() { _client->Disconnect(); }
    bool HasRoomConnectionError() const { return _client->IsConnectedAndReady() && _client->GetPing() > 500; }

    Rooms::RoomClient& Client() const { return *_client; }
    bool InRoom() const { return _client->InRoom(); }
    bool IsMaster() const { return _client->IsMasterClient(); }

private:
    void OnCreate() override { _client = std::make_unique<Rooms::RoomClient>(GetEngine().Clock()); }

    std::unique_ptr<Rooms::RoomClient> _client;
};

}  // namespace Quorvane
