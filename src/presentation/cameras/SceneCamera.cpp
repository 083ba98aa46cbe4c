#include "presentation/cameras/SceneCamera.h"

namespace Quorvane {

// TODO: the camera and its rig.
void SceneCamera::SetSinematicBrainState(bool) {}
void SceneCamera::ResetFov() {}

}  // namespace Quorvane
