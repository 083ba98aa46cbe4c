#pragma once

#include "core/components/BaseObj.h"

namespace Quorvane {

/// The free camera of a player whose ship has sunk.
// TODO: only what a sinking asks of it is here.
class ObservingCamera : public BaseObj {
public:
    void Deinit() {}
    void Init(Vec3 position, Quat rotation) {}
};

}  // namespace Quorvane
