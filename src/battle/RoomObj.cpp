#include "battle/RoomObj.h"

#include "battle/P2PNet.h"
#include "core/App.h"

namespace Quorvane {

bool RoomObj::IsMaster() const {
    return App::Net().IsMaster();
}

void RoomObj::OnInstantiated(std::shared_ptr<Rooms::NetworkView> view) {
    _networkView = std::move(view);
    Guarded("Room spawn", [this] { OnRoomSpawn(); });
}

void RoomObj::RoomDespawn() {
    Guarded("Room despawn", [this] { OnRoomDespawn(); });
    _networkView = nullptr;
    Despawn();
}

}  // namespace Quorvane
