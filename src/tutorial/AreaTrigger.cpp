/*
 * Raises the tutorial's area event and switches its own node off.
 */
#include "tutorial/AreaTrigger.h"

#include "battle/BattleServices.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "platform/physics/Collider.h"

namespace Quorvane {

void AreaTrigger::OnTriggerEnter(const TriggerContact& contact) {
    const auto* ship = contact.other.GetNode().FindInParents<Ship>();
    // Several of the ship's colliders may enter in one step.
    if (!ship || ship != BattleServices::PlayersHolder().SelfShip() || !GetNode().IsActive()) return;
    // Comes first so that the node is inactive when the ship's next collider enters, which then
    // fails the check above.
    DeactivateAndSend();
    // Only an arrival gets here; a sighting leaves this node alone.
    if (activatedCollider) activatedCollider->SetActive(true);
}

void AreaTrigger::DeactivateAndSend() {
    CoreServices::EventsManager().Raise(EventLogic::TutorArea);
    GetNode().SetActive(false);
}

}  // namespace Quorvane
