#pragma once

#include "core/components/BaseBehaviour.h"

namespace Quorvane {

/// The one camera that the game is drawn through. Whoever needs the view mounts it with `Boot::PlaceCam`.
class SceneCamera final : public BaseBehaviour {
public:
    /// While the brain is on, the workshop's rig drives the camera.
    void SetSinematicBrainState(bool state);
    void ResetFov();
};

}  // namespace Quorvane
