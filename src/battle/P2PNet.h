#pragma once

#include <memory>

#include "core/components/BaseObj.h"
#include "room/RoomClient.h"

namespace Quorvane {

/// The game's connection to the room service.
// TODO: only what ships ask of it is here.
class P2PNet : public BaseObj {
public:
    Rooms::RoomClient& Client() const { return *_client; }
    bool InRoom() const { return _client->InRoom(); }
    bool IsMaster() const { return _client->IsMasterClient(); }

private:
    void OnCreate() override { _client = std::make_unique<Rooms::RoomClient>(GetEngine().Clock()); }

    std::unique_ptr<Rooms::RoomClient> _client;
};

}  // namespace Quorvane
