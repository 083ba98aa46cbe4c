#pragma once

#include "core/Game.h"

namespace Quorvane {

/// Feeds the axes "CamX" and "CamY", which turn every camera, from a drag over the sea and from the arrow keys.
class CameraAxes final : public System {
public:
    using System::System;

private:
    void OnBeforeFrame() override;
};

/// Moves `value` one frame's step toward `down` while the player holds "CamDown" or the slash key, or else toward `up`
/// while "CamUp" or the apostrophe is held.
float FollowCamButtons(float value, float down, float up);

/// Turns a node's local rotation toward `target` by `rate` times the frame's time.
void TurnSmoothly(Node& node, Quat target, float rate);

}  // namespace Quorvane
