/*
 * Ties a pooled object to its network view, which is set before the spawn hook and dropped after
 * the despawn hook.
 */
#include "battle/RoomObj.h"

#include "battle/BattleServices.h"
#include "battle/P2PNet.h"

namespace Quorvane {

bool RoomObj::IsMaster() const {
    return BattleServices::Net().IsMaster();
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
