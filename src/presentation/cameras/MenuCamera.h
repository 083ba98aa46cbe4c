#pragma once

#include "core/components/BaseObj.h"

namespace Quorvane {

/// The camera that circles the ship in the port, and the player's wreck in battle.
// TODO: only what a sinking asks of it is here.
class MenuCamera : public BaseObj {
public:
    Node& CamSlot() const { return GetNode(); }
    void Init(Vec3 slot, bool /*force*/) {
        Enable();
        GetNode().SetPosition(slot);
        GetNode().LookAt({0, 12, 0});
    }
    void Deinit() { Disable(); }
};

}  // namespace Quorvane
