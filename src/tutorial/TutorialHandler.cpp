/*
 * Runs the tutorial as a chain of steps. `Start` looks up a step's record in the config, has the
 * factory make the step and listens for its `StepDone`; `OnStepDone` then reports the step, marks
 * it as passed and starts the record's `nextStep`. `_data` and `_currentStepIndex` keep the step
 * last started even after the tutorial has closed, so the queries about the battle first check
 * that a step is running or the tutorial is active.
 */
#include "tutorial/TutorialHandler.h"

#include "base/Format.h"
#include "core/boot/Boot.h"
#include "services/SocialNetworkEvents.h"
#include "services/analytics/AnalyticsData.h"
#include "tutorial/ITutorialStep.h"
#include "tutorial/TutorialProgress.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/TutorialStep.h"
#include "ui/framework/UIRoot.h"
#include "ui/tutorial/UITutorial.h"

namespace Quorvane {
TutorialHandler::TutorialHandler() : TutorialHandler(LoadTutorialConfig(), TutorialStepFactory::Create) {}

TutorialHandler::TutorialHandler(TutorialConfig config, StepFactory factory)
    : _config(std::make_shared<TutorialConfig>(std::move(config))), _factory(std::move(factory)) {}

void TutorialHandler::Start(TutorialEnums step) {
    DropStep();
    const TutorialStepData* data = _config->GetDataByStep(step);
    // This is also the normal end: step_35 leads to `Finished`, which the script gives no record.
    if (!data) return CloseAllTutorial();
    if (data->debugSkipStep) {
        Log::Info("<b>DEBUG</b> Skip to next step = {}", EnumName(data->nextStep));
        return Start(data->nextStep);
    }

    Log::Info("TutorialHandler: starting {}", EnumName(step));
    TutorialServices::TutorialProgress().SetCurrentStep(step);
    _isActive = true;
    _data = data;
    _currentStepIndex = step;
    // `OnStepDone` reads the record and the index, so both are set before the step can finish. The
    // local copy keeps the step alive through `Initialize` and tells it apart from a successor
    // that has replaced `_currentStep` by then.
    const auto started = _currentStep = _factory(step);
    if (UITutorial* overlay = TutorialStep::Overlay(); overlay && !CurrentTutorialSegment()->skipIfBadConnection)
        overlay->HideSkipButton();
    if (started) {
        started->StepDone.Add(this, &TutorialHandler::OnStepDone);
        started->Initialize(*data);
    }

    // A step that finished while it was initialised has already started the next one.
    if (_currentStep && _currentStep != started) return;
    StepChanged.Raise(_currentStep.get());
    // Compared once more, because a listener of `StepChanged` may have ended or replaced the step.
    if (started && _currentStep == started) started->Start();
}

void TutorialHandler::OnStepDone() {
    if (!_currentStep) return;
    // Bound to the record itself, so it stays the finished step's when `Start` moves `_data` on.
    const TutorialStepData& data = *_data;
    AnalyticsData::FinishedTutorialStep(static_cast<int>(data.typeStep), data.stepEndName,
                                        _currentStep->AdditionalData);
    if (data.finishSegment) {
        HideOverlay();
        // Comes before `SetStepPassed`, whose listeners then find the new segment's step as
        // current: step_16 once step_15 is done.
        TutorialServices::TutorialProgress().SetCurrentStep(data.nextStep);
    }
    TutorialServices::TutorialProgress().SetStepPassed(data.typeStep);
    Start(data.nextStep);
}

void TutorialHandler::CloseAllTutorial() {
    Log::Info("TutorialHandler: closing the tutorial");
    _isActive = false;
    TutorialServices::TutorialProgress().SetCurrentStep(TutorialEnums::Finished);
    // Null when `Start` led here, as it has already dropped the step; nothing more is marked as
    // passed then.
    if (_currentStep) {
        // A step that closed the tutorial before it took its data passes as `Undefined`.
        TutorialServices::TutorialProgress().SetStepPassed(_currentStep->TypeStep());
        AbortStep();
    }
    SocialNetworkEvents::TutorialCompleted();
    TutorialDone.Raise();
}

void TutorialHandler::SkipSegment() {
    if (!_currentStep) return;
    const TutorialSegment* next = _config->GetNextSegmentByStep(_currentStepIndex);
    if (next) {
        Log::Info("TutorialHandler SkipSegment: Next segment = {}", next->description);
    } else {
        Log::Error("TutorialHandler SkipSegment: No next segment!");
    }
    // Bypasses `OnStepDone`, so neither this step nor the rest of its segment is marked as passed.
    AbortStep();
    Start(next ? next->StartStep() : TutorialEnums::Finished);
}

void TutorialHandler::AbortStep() {
    _currentStep->AbortWait();
    _currentStep->Release();
    DropStep();
    HideOverlay();
}

void TutorialHandler::DropStep() {
    if (!_currentStep) return;
    // Unsubscribes first: a late `StepDone` from the dropped step must not start another one.
    _currentStep->StepDone.RemoveAll(*this);
    // The step may be the one that is calling: the wait keeps it until that call has returned.
    Boot::WaitFrames(1, [dropped = std::exchange(_currentStep, nullptr)] {});
}

void TutorialHandler::HideOverlay() {
    UITutorial* overlay = TutorialStep::Overlay();
    if (!overlay) return;
    overlay->HideArrow();
    overlay->Hide();
}

bool TutorialHandler::CanClick(UIEnums control, int id) const {
    return !_currentStep || _currentStep->CanClick(control, id);
}

const TutorialSegment* TutorialHandler::CurrentTutorialSegment() const {
    return _config->GetSegmentByStep(_currentStepIndex);
}

bool TutorialHandler::StartBattle() const {
    return _currentStep && _data->startBattle;
}

MapsBattle TutorialHandler::MapBattle() const {
    return _currentStep ? _data->mapBattle : MapsBattle::Count;
}

int TutorialHandler::Mode() const {
    return static_cast<int>(_currentStep ? _data->battleMode : BattleModes::TDM);
}

int TutorialHandler::MaxPlayers() const {
    return _isActive && _data ? _data->maxPlayers : 2;
}

bool TutorialHandler::IsInCoreTutorial() const {
    const TutorialSegment* segment = CurrentTutorialSegment();
    // The segment is still found after the tutorial has closed, hence the test of `_isActive`.
    return _isActive && segment && segment->StartStep() == TutorialEnums::step_1;
}

TutorialEnums TutorialHandler::GetSegmentStartingStep(TutorialEnums step) const {
    const TutorialSegment* segment = _config->GetSegmentByStep(step);
    // For step_7 this gives step_1, as first_battle sets `resetIfDisconnect`. A step without such
    // a segment comes back unchanged.
    return segment && segment->resetIfDisconnect ? segment->StartStep() : step;
}

std::string TutorialHandler::ToString() const {
    return Format("Active tutor step={0}", _currentStep ? _currentStepIndex : TutorialEnums::Undefined);
}

}  // namespace Quorvane
