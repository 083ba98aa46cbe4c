#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Event.h"
#include "core/GameEnums.h"
#include "services/tutorial/ITutorialHandler.h"
#include "services/tutorial/TutorialEnums.h"

namespace Rooms {
enum class DisconnectCause;
}

namespace Quorvane {

class ITutorialStep;
class TutorialConfig;
enum class UIEnums;
struct TutorialSegment;
struct TutorialStepData;

/// The tutorial's engine. It runs one step at a time and chains them, lets only the controls through that the step
/// allows, and offers a way on when a battle's connection fails.
class TutorialHandler : public Lifetime, public ITutorialHandler {
public:
    using StepFactory = std::function<std::shared_ptr<ITutorialStep>(TutorialEnums)>;

    /// With the game's own tutorial.
    TutorialHandler();
    TutorialHandler(TutorialConfig config, StepFactory factory);

    /// The tutorial has closed.
    Event<> TutorialDone;
    /// A step has been made and initialised; null when that already closed the tutorial.
    Event<ITutorialStep*> StepChanged;
    /// While set, as it is under a popup, no step starts to show.
    bool Paused = false;
    bool IsPaused() const override { return Paused; }
    void SetPaused(bool paused) override { Paused = paused; }

    /// Installs the click gate, and listens to the overlay and the room connection. Once only.
    void Initialize();
    /// Closes the tutorial when the step has no entry.
    void Start(TutorialEnums step);
    void CloseAllTutorial();
    void ResetConnectionErrors() { _connectionErrors = 0; }

    bool IsActive() const override { return _isActive; }
    /// Whether the first segment is running.
    bool IsInCoreTutorial() const override;
    bool CanClick(UIEnums control, int id) const;
    const TutorialConfig& Config() const { return *_config; }
    /// Of the step last started, also after the tutorial has closed. May be null.
    const TutorialSegment* CurrentTutorialSegment() const;
    /// Where a lost connection leads back to from that step.
    TutorialEnums GetSegmentStartingStep(TutorialEnums step) const;
    std::string ToString() const;

    // The battle that the current step asks for.
    bool StartBattle() const;
    /// `Count` for no map in particular.
    MapsBattle MapBattle() const;
    int Mode() const;
    int MaxPlayers() const;

private:
    void OnStepDone();
    /// Stops and releases the current step, and hides the overlay.
    void AbortStep();
    void DropStep();
    void SkipSegment();
    static void HideOverlay();

    void OnNextStep();
    void OnSkipTutorial();
    void OnConnectedToMaster();
    void OnDisconnected();
    void OnConnectionFailed(Rooms::DisconnectCause cause);
    bool TryRevertStep();
    void CheckStartBattle();
    void TrySkip();

    std::shared_ptr<const TutorialConfig> _config;
    StepFactory _factory;
    std::shared_ptr<ITutorialStep> _currentStep;
    const TutorialStepData* _data = nullptr;  // Of the step last started.
    TutorialEnums _currentStepIndex = TutorialEnums::Undefined;
    bool _isActive = false;
    int _connectionErrors = 0;
};

}  // namespace Quorvane
