/*
 * Carries one step from its start to `StepDone`. `Start` shows the step if its screen is up and
 * nothing is paused; otherwise `WaitStart` polls for that and calls `Start` again. Once shown, the
 * step fills the overlay, places its arrow after a delay and may wait for a press. All steps share
 * that one overlay, so each sets it up afresh and hides it before it raises `StepDone`. Every wait
 * is held in a member, so that `AbortWait` can stop it.
 */
#include "tutorial/TutorialStep.h"

#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "platform/input/Input.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialProgress.h"
#include "tutorial/TutorialServices.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/tutorial/UITutorial.h"

namespace Quorvane {
namespace {

/// A touch that stays down counts in every frame; a mouse button only in the one that it went down in.
bool IsPressed() {
    return CoreServices::TouchCount() > 0 || Host().Get<Input>().WasMousePressed(MouseButton::Left);
}

}  // namespace

UITutorial* TutorialStep::Overlay() {
    const UIRoot* ui = CoreServices::Find<UIRoot>();
    // Null as long as there is no UI root, so callers have to check.
    return ui ? ui->TutorialWindow.Get() : nullptr;
}

void TutorialStep::HideArrow() const {
    if (UITutorial* overlay = Overlay()) overlay->HideArrow();
}

void TutorialStep::HideMentor() const {
    if (UITutorial* overlay = Overlay()) overlay->HideMentor();
}

bool TutorialStep::CanStart() const {
    const UIRoot* ui = CoreServices::Find<UIRoot>();
    return ui && ui->State() == _Data->stateCondition && !TutorialServices::TutorialHandler().Paused;
}

void TutorialStep::Start() {
    if (_Data->debugSkipStep) return Done();
    const auto state = [] {
        const UIRoot* ui = CoreServices::Find<UIRoot>();
        return ui ? EnumName(ui->State()) : std::string("none");
    };
    if (!CanStart()) {
        Log::Info("TutorialStep {} waits: UI State {} != {}, paused = {}", EnumName(TypeStep()), state(),
                  EnumName(_Data->stateCondition), ToText(TutorialServices::TutorialHandler().Paused));
        // A waiting step holds no input: `CanClick` lets everything through until the step is
        // shown.
        _isActive = false;
        _waitStart = Boot::StartCoRoutine(WaitStart());
        return;
    }

    Log::Info("<b>TutorialStep Started: Starting step {}, _isActive = {}, UI State {} == {}.</b>", EnumName(TypeStep()),
              ToText(_isActive), state(), EnumName(_Data->stateCondition));
    _isActive = true;
    UITutorial* overlay = Overlay();
    if (overlay) overlay->Show();
    OnStart();
    // Finished inside `OnStart`: the overlay is the next step's now.
    if (_isDone || !overlay) return;

    // `ArrowCallback` of an earlier step may have turned this on, and it would otherwise carry
    // over.
    overlay->SetIgnoreLockInput(false);
    overlay->SetMentorAlign(_Data->mentorAlign, _Data->showMentor);
    overlay->SetDescription(_Data->localeKey.empty() ? std::string() : Loc(_Data->localeKey));
    overlay->SetDialogPosition(Vec3(_Data->offsetDialog, 0));
    // The hand of the step before may still be up: it must not point at that step's control while this one waits.
    overlay->HideArrow();
    // A step made with `Point` waits 0.5 seconds here and then two frames in `PlaceArrow`. Both
    // waits belong to `_arrowTimers`, so `AbortWait` cancels whichever is pending.
    if (_Data->showArrow) Boot::WaitTime(_Data->waitBeforeShowArrow, _arrowTimers, [this] { PlaceArrow(); });

    // A press ends the step, or outside a battle just hides its mentor and arrow. In a battle
    // without `anywhereClickStepDone` no press is waited for, and the words stay up while the
    // player plays.
    if (_Data->anywhereClickStepDone) {
        _waitClickToDone = Boot::StartCoRoutine(WaitClickToDone());
    } else if (_Data->stateCondition != UIRoot::UIState::Battle) {
        _waitClickToHide = Boot::StartCoRoutine(WaitClickToHide());
    }
}

void TutorialStep::PlaceArrow() {
    UITutorial* overlay = Overlay();
    if (!overlay) return;
    if (_Data->activeButton == UIEnums::Undefined) {
        overlay->ShowArrow();
        // With no control to point at, the offset serves as the position itself.
        overlay->SetArrowPosition(_Data->offsetArrow);
        overlay->AnimateArrow(_Data->arrowMotion);
        return;
    }
    overlay->HideArrow();
    // The control may have been laid out in this very frame.
    Boot::WaitFrames(2, _arrowTimers, [this] { ArrowCallback(_Data->alternativeElementName); });
}

void TutorialStep::ArrowCallback(const std::string& name) {
    UITutorial* overlay = Overlay();
    if (!_Data || !overlay || !TutorialServices::TutorialHandler().IsActive() || !overlay->Showed()) {
        Log::Error(
            "TutorialStep ArrowCallback: something went wrong while we've been waiting! _Data or App.UI is null or "
            "tutorial is hidden! Aborting.");
        return;
    }
    // A control that its screen does not offer leaves the step without its arrow, but never without a way on: a
    // press anywhere goes on.
    if (!UIServices::UIManager().FindControl(_Data->activeButton, _Data->activeButtonID)) {
        Log::Warning("TutorialStep ArrowCallback: {} {} is not bound", EnumName(_Data->activeButton),
                     _Data->activeButtonID);
        overlay->HideArrow();
        return overlay->SetIgnoreLockInput(true);
    }
    if (name.empty()) {
        // The id tells apart controls that share a key: step_25 points at `UIMainMenu_ShipYard`
        // with id 1, moved by -90 in x.
        overlay->SetArrowPosition(_Data->activeButton, _Data->offsetArrow, _Data->activeButtonID);
    } else {
        Log::Info("Trying to find object {}", name);
        overlay->SetArrowPosition(name, _Data->offsetArrow);
    }
    overlay->AnimateArrow(_Data->arrowMotion);
}

Routine TutorialStep::WaitStart() {
    co_await Wait::Until([this] { return CanStart(); });
    Log::Info("Wait is over, proceeding with start...");
    Start();
}

Routine TutorialStep::WaitForClick() {
    // Keeps the press that ended the step before from counting for this one, unless a touch is
    // still down after the half second.
    co_await Wait::Seconds(0.5);
    co_await Wait::Until(IsPressed);
}

Routine TutorialStep::WaitClickToDone() {
    co_await WaitForClick();
    Log::Info("Clicked! step done {}", EnumName(TypeStep()));
    Done();
}

Routine TutorialStep::WaitClickToHide() {
    co_await WaitForClick();
    Log::Info("Clicked! step hide {}", EnumName(TypeStep()));
    HideMentor();
    HideArrow();
}

void TutorialStep::Skip() {
    AbortWait();
    // Ends like a finished step, so progress is saved if the record asks for it and the handler
    // moves on.
    Done();
}

void TutorialStep::Done() {
    // A press, the next button and a skip can all lead here; only the first one counts.
    if (std::exchange(_isDone, true)) return;
    // All three: a step that was still waiting for its screen must not show itself over the next one.
    AbortWait();
    // Saves the number after this step, not `nextStep`: step_16 saves step_17, although
    // step_17_1_QRemind comes next.
    if (_Data->saveProgress)
        TutorialProgress::SetSavedStep(static_cast<TutorialEnums>(static_cast<int>(_Data->typeStep) + 1));
    OnDone();
    Log::Info("<b>TutorialStep OnStepDone: Step {}.</b> Releasing and hiding...", EnumName(TypeStep()));
    Release();
    // Has to come before `StepDone`: raising it starts the next step within the call, and hiding
    // afterwards would take away that step's overlay.
    if (UITutorial* overlay = Overlay()) overlay->Hide();
    StepDone.Raise();
}

void TutorialStep::AbortWait() {
    // Only stops the waiting. The step isn't marked as done and `StepDone` isn't raised, so the
    // caller decides what follows.
    _waitStart.Stop();
    _waitClickToDone.Stop();
    _waitClickToHide.Stop();
    _arrowTimers.CancelCallbacks();
}

bool TutorialStep::CanClick(UIEnums control, int id) const {
    if (!_isActive || _Data->dontLockInput) return true;
    // A listed control passes with any id, the active button only with its own. In step_25 the
    // shipyard button passes with id 1 and is refused with id 2; step_26 lists it, so there both
    // pass.
    if (std::ranges::count(_Data->listOfAllowed, control) > 0) return true;
    return control == _Data->activeButton && id == _Data->activeButtonID;
}

void TutorialStep::HandleDisconnect() {
    Log::Info("TutorialStep {}: the room connection closed", EnumName(TypeStep()));
    // The step itself goes on; at most its overlay is hidden.
    if (UITutorial* overlay = Overlay(); overlay && _Data->closeWndIfDisconnect) overlay->Hide();
}

}  // namespace Quorvane
