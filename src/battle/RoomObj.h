#pragma once

#include <memory>

#include "core/components/BaseObj.h"
#include "room/NetworkView.h"

namespace Quorvane {

/// A pooled object that the room creates on every client. Set it up in `OnRoomSpawn`, when its owner and its
/// instantiation data are known.
class RoomObj : public BaseObj, public Rooms::INetworkObject {
public:
    bool RoomSpawned() const { return _networkView != nullptr; }
    /// Null unless `RoomSpawned`.
    Rooms::NetworkView* NetworkView() const { return _networkView.get(); }
    /// Whether this client is the room's master, whoever owns the object.
    bool IsMaster() const;
    bool NotMaster() const { return !IsMaster(); }

    void OnInstantiated(std::shared_ptr<Rooms::NetworkView> view) override;
    /// Tears the object down and returns it to its pool.
    void RoomDespawn();

protected:
    virtual void OnRoomSpawn() {}
    virtual void OnRoomDespawn() {}

private:
    std::shared_ptr<Rooms::NetworkView> _networkView;
};

}  // namespace Quorvane
