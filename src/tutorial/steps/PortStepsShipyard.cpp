/*
 * Runs three of the tutorial's shipyard steps, in which the player picks a card, sets a trial
 * frame and takes the finished ship. Each step subscribes to the event that ends it and, after a
 * short delay, looks up its target on the yard screen and points the overlay's arrow at it.
 * Because the search happens when the delay ends, it sees the slots as they are then. A missing
 * target leaves the arrow as it was, except in step 27, which ends instead.
 */
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/steps/PortSteps.h"
#include "ui/UIServices.h"
#include "ui/framework/AllScreens.h"
#include "ui/shipyard/NewShipYardSlot.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/ShipInYard.h"
#include "ui/tutorial/UITutorial.h"

namespace Quorvane {
namespace {

// Where the pointer goes on the shipyard screen. Null while the screen shows no such thing.
NewUIShipYard& Yard() {
    // The UI root must already hold the shipyard screen, because the pointer is dereferenced here
    // without a check.
    return *UIServices::UI().NewUiShipYard;
}

/// The slots of one of its rows.
template <class Visit>
void ForEachSlot(const Ref<Node>& row, Visit visit) {
    // A null row visits nothing. Children that are inactive or carry no slot component are passed
    // over, so the arrow is not sent to a hidden slot.
    if (!row) return;
    for (Node* child : row->Children()) {
        if (NewShipYardSlot* slot = child->Get<NewShipYardSlot>(); slot && child->IsActive()) visit(*slot);
    }
}

Node* TutorialFloorCard() {
    for (const Ref<ShipInYard>& card : Yard().items) {
        if (card && card->isTutorialShip) return &card->GetNode();
    }
    return nullptr;
}

/// The last trial frame wins.
Node* TryingFrameSetButton() {
    Node* found = nullptr;
    ForEachSlot(Yard().parentForQueueSlots, [&found](NewShipYardSlot& slot) {
        if (slot.isTryingFrame && slot.set) found = &slot.set->GetNode();
    });
    return found;
}

// Scans all active production slots, so if two hold the same ship, the last one with a take button
// wins.
Node* TakeButtonOf(int shipId) {
    Node* found = nullptr;
    ForEachSlot(Yard().parentForProductionSlots, [&found, shipId](NewShipYardSlot& slot) {
        if (slot.shipId == shipId && slot.take) found = &slot.take->GetNode();
    });
    return found;
}

}  // namespace

void TutorialStep26::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    if (CloseForShipOwner()) return;
    HideArrow();
    // The card is looked up 0.3 seconds after the yard announces itself. The click is subscribed
    // to separately, so it ends the step even if the arrow has not appeared yet.
    CoreServices::EventsManager().Subscribe(EventLogic::ShipyardInitialized, *this, [this] {
        Boot::WaitTime(0.3f, *this, [] {
            UITutorial* overlay = Overlay();
            Node* card = TutorialFloorCard();
            if (!overlay || !card) return;
            overlay->OverrideArrowPosition(*card);
            overlay->ShowArrow();
        });
    });
    CoreServices::EventsManager().Subscribe(EventLogic::ButtonFloreClicked, *this, [this] { Done(); });
}

void TutorialStep26::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::ShipyardInitialized, *this);
    CoreServices::EventsManager().UnSubscribe(EventLogic::ButtonFloreClicked, *this);
}

void TutorialStep27::Initialize(const TutorialStepData& data) {
    if (CloseForShipOwner()) return;
    TutorialStep::Initialize(data);
    HideArrow();
    CoreServices::EventsManager().Subscribe(EventLogic::EnqueueFlore, *this, [this] { Done(); });
    Boot::WaitTime(0.3f, *this, [this] {
        Node* set = TryingFrameSetButton();
        UITutorial* overlay = Overlay();
        // With no trial frame to set, there is nothing for the player to press, so the step ends
        // itself. This test precedes the overlay's so that the step also ends when there is no
        // overlay.
        if (!set) return Done();
        if (!overlay) return;
        overlay->OverrideArrowPosition(*set);
        overlay->ShowArrow();
    });
}

void TutorialStep27::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::EnqueueFlore, *this);
}

void TutorialStep32::Initialize(const TutorialStepData& data) {
    if (CloseForShipOwner()) return;
    TutorialStep::Initialize(data);
    CoreServices::EventsManager().Subscribe(EventLogic::DequeueFlore, *this, [this] { Done(); });
    Boot::WaitTime(1, *this, [] {
        // The id is 24, the same ship that makes CloseForShipOwner end the tutorial.
        Node* take = TakeButtonOf(UIServices::SHIPYARD_TUTOR_SHIP_ID);
        UITutorial* overlay = Overlay();
        if (!take || !overlay) return;
        overlay->OverrideArrowPosition(*take);
        overlay->ShowArrow();
    });
}

void TutorialStep32::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::DequeueFlore, *this);
}

}  // namespace Quorvane
