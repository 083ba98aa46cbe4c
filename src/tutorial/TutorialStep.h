#pragma once

#include "core/Game.h"
#include "core/resources/ICoroutine.h"
#include "tutorial/ITutorialStep.h"

namespace Quorvane {

class UITutorial;

/// The base of every step. It shows the overlay once the step's screen is up and the tutorial is not paused, points
/// at the step's control, holds back the clicks that the step does not allow, and finishes the step: it saves where a
/// restart resumes, releases the step and tells the engine.
///
/// A step may finish from inside its own `Initialize` or `OnStart`; the engine has then already started the next
/// one, and this step touches the overlay no more.
class TutorialStep : public ITutorialStep, public Lifetime {
public:
    void Initialize(const TutorialStepData& data) override { _Data = &data; }
    void Start() override;
    void Skip() override;
    void Done() override;
    bool CanClick(UIEnums control, int id) const override;
    void Release() override {}
    /// Stops the three waits, and the arrow that is on its way.
    void AbortWait() override;
    void HandleDisconnect() override;

    TutorialEnums TypeStep() const override { return _Data ? _Data->typeStep : TutorialEnums::Undefined; }
    bool CanBeSkipped() const { return _Data->canBeSkipped; }
    bool IsActiveButton() const { return _Data->activeButtonClickStepDone; }
    TutorialEnums NextStep() const { return _Data->nextStep; }
    bool IsFinishSegment() const { return _Data->finishSegment; }
    MapsBattle MapBattle() const { return _Data->mapBattle; }
    BattleModes BattleMode() const { return _Data->battleMode; }
    int MaxPlayers() const { return _Data->maxPlayers; }
    bool StartBattle() const { return _Data->startBattle; }
    virtual bool CanBeActive(UIRoot::UIState state) const { return state == _Data->stateCondition; }
    virtual bool CanBeReverted() const { return _Data->canBeReverted; }
    bool IsDone() const { return _isDone; }

    /// The tutorial's overlay; null before the port's screens exist.
    static UITutorial* Overlay();

protected:
    virtual void OnStart() {}
    /// Before `Release`, when the step finishes.
    virtual void OnDone() {}
    virtual bool CanStart() const;

    void HideArrow() const;
    void HideMentor() const;

    const TutorialStepData* _Data = nullptr;
    bool _isActive = false;

private:
    void PlaceArrow();
    void ArrowCallback(const std::string& name);
    Routine WaitStart();
    Routine WaitClickToDone();
    Routine WaitClickToHide();
    static Routine WaitForClick();

    bool _isDone = false;
    OwnedRoutine _waitStart, _waitClickToDone, _waitClickToHide;
    /// The arrow's delays, which end with the waits.
    Lifetime _arrowTimers;
};

}  // namespace Quorvane
