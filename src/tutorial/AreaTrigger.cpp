#include "tutorial/AreaTrigger.h"

#include "battle/PlayersHolder.h"
#include "core/App.h"
#include "core/events/EventsManager.h"
#include "platform/physics/Collider.h"
#include "ships/Ship.h"

namespace Quorvane {

void AreaTrigger::OnTriggerEnter(const TriggerContact& contact) {
    const auto* ship = contact.other.GetNode().FindInParents<Ship>();
    // Several of the ship's colliders may enter in one step.
    if (!ship || ship != App::PlayersHolder().SelfShip() || !GetNode().IsActive()) return;
    DeactivateAndSend();
    if (activatedCollider) activatedCollider->SetActive(true);
}

void AreaTrigger::DeactivateAndSend() {
    App::EventsManager().Raise(EventLogic::TutorArea);
    GetNode().SetActive(false);
}

}  // namespace Quorvane
