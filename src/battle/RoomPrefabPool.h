#pragma once

#include <vector>

#include "battle/RoomObj.h"

namespace Quorvane {

/// Lends the room client its network objects out of `Boot`'s pools.
class RoomPrefabPool final : public BaseObj, public Rooms::INetworkObjectPool {
public:
    /// The name comes from another player's machine: anything but the three networked templates throws.
    std::shared_ptr<Rooms::INetworkObject> Instantiate(const std::string& templateName, Vec3 position,
                                                       Quat rotation) override;
    /// Ignores an object that is not out.
    void Destroy(Rooms::INetworkObject& object) override;
    /// Takes back whatever is still out.
    void Clear();

    int Count() const { return static_cast<int>(_objects.size()); }

private:
    std::vector<Ref<RoomObj>> _objects;
};

}  // namespace Quorvane
