#pragma once

#include "core/components/BaseObj.h"

namespace Quorvane {

/// The free camera of a player whose ship has sunk. It stays over the map, in a band above the sea or the land.
class ObservingCamera final : public BaseObj {
public:
    // Set by the template. Pitch grows downward.
    float upperVerAngle = 0, bottomVerAngle = 0;
    float movSpeed = 0;
    float minHeight = 0, maxHeight = 0;

    /// Takes the scene camera over from that pose.
    void Init(Vec3 pos, Quat rot);
    void Deinit() { Disable(); }

private:
    void OnSpawn() override;
    void OnFrame() override;
    void Rotate(Vec2 rot);
    void Move(Vec3 mov);

    Ref<Node> _camSlot;
    Vec3 _desiredPos;
    float _manipulatedY = 0;
    /// Pitch and yaw.
    Vec2 _desiredRot;
    float _orbitX = 0, _orbitY = 0;
    /// Of the water or land last found below.
    Vec3 _hitPoint;
};

}  // namespace Quorvane
