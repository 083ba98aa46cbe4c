#pragma once

#include "battle/cameras/SightTarget.h"
#include "core/Game.h"
#include "platform/physics/Contacts.h"

namespace Quorvane {

/// A marked place on the tutorial's map. It tells the tutorial once when the player's ship reaches it, then disappears.
class AreaTrigger : public Component, public ContactListener, public ISightTarget {
public:
    /// Looking at it counts too.
    bool isRaycastTarget = false;
    /// Switched on when the ship arrives. Optional.
    Ref<Node> activatedCollider;

    void RayCastTrigger() { DeactivateAndSend(); }
    /// Counts only when it is a raycast target.
    void OnSighted() override {
        if (isRaycastTarget) RayCastTrigger();
    }

private:
    void OnTriggerEnter(const TriggerContact& contact) override;
    void DeactivateAndSend();
};

}  // namespace Quorvane
