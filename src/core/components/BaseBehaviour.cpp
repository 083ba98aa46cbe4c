#include "core/components/BaseBehaviour.h"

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
