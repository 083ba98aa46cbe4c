/*
 * Switches every collider of the part between solid and trigger, inactive ones included, so that
 * hidden pieces already agree when they are shown.
 */
#include "presentation/views/PartCollider.h"

#include "platform/physics/Collider.h"

namespace Quorvane {

void PartCollider::SetTriggers(bool isTrigger) {
    for (Collider* collider : GetNode().FindAllInChildren<Collider>(Search::IncludeInactive))
        collider->isTrigger = isTrigger;
}

}  // namespace Quorvane
