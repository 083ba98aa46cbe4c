#include "core/components/BaseBehaviour.h"

// The one-line components that scenes may hang on a button, compiled with the base of the others.
#include "core/components/SmallComponents.h"

namespace Quorvane {

void BaseBehaviour::OnDisable() {
    Closed.Raise();
}

void BaseBehaviour::SetScaleAlong(int axis, float scale) {
    Vec3 scales = GetNode().LocalScale();
    scales[axis] = scale;
    GetNode().SetLocalScale(scales);
}

}  // namespace Quorvane
