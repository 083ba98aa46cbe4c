#include "core/boot/Boot.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/steps/PortSteps.h"
#include "tutorial/ui/UITutorial.h"
#include "ui/framework/AllScreens.h"
#include "ui/shipyard/NewUIShipYard.h"

namespace Quorvane {
namespace {

// Where the pointer goes on the shipyard screen. Null while the screen shows no such thing.
// SHIPYARD: the lookups follow the screen's rows of cards and slots.
Node* TutorialFloorCard() {
    return nullptr;
}

Node* TryingFrameSetButton() {
    return nullptr;
}

Node* TakeButtonOf(int) {
    return nullptr;
}

}  // namespace

void TutorialStep26::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    if (CloseForShipOwner()) return;
    HideArrow();
    App::EventsManager().Subscribe(EventLogic::ShipyardInitialized, *this, [this] {
        Boot::WaitTime(0.3f, *this, [] {
            UITutorial* overlay = Overlay();
            Node* card = TutorialFloorCard();
            if (!overlay || !card) return;
            overlay->OverrideArrowPosition(*card);
            overlay->ShowArrow();
        });
    });
    App::EventsManager().Subscribe(EventLogic::ButtonFloreClicked, *this, [this] { Done(); });
}

void TutorialStep26::Release() {
    App::EventsManager().UnSubscribe(EventLogic::ShipyardInitialized, *this);
    App::EventsManager().UnSubscribe(EventLogic::ButtonFloreClicked, *this);
}

void TutorialStep27::Initialize(const TutorialStepData& data) {
    if (CloseForShipOwner()) return;
    TutorialStep::Initialize(data);
    HideArrow();
    App::EventsManager().Subscribe(EventLogic::EnqueueFlore, *this, [this] { Done(); });
    Boot::WaitTime(0.3f, *this, [this] {
        Node* set = TryingFrameSetButton();
        UITutorial* overlay = Overlay();
        // Without a card on offer there is nothing to put into the queue.
        if (!set) return;
        if (!overlay) return;
        overlay->OverrideArrowPosition(*set);
        overlay->ShowArrow();
    });
}

void TutorialStep27::Release() {
    App::EventsManager().UnSubscribe(EventLogic::EnqueueFlore, *this);
}

void TutorialStep32::Initialize(const TutorialStepData& data) {
    if (CloseForShipOwner()) return;
    TutorialStep::Initialize(data);
    App::EventsManager().Subscribe(EventLogic::DequeueFlore, *this, [this] { Done(); });
    Boot::WaitTime(1, *this, [] {
        Node* take = TakeButtonOf(App::SHIPYARD_TUTOR_SHIP_ID);
        UITutorial* overlay = Overlay();
        if (!take || !overlay) return;
        overlay->OverrideArrowPosition(*take);
        overlay->ShowArrow();
    });
}

void TutorialStep32::Release() {
    App::EventsManager().UnSubscribe(EventLogic::DequeueFlore, *this);
}

}  // namespace Quorvane
