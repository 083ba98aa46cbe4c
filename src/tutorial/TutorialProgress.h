#pragma once

#include <vector>

#include "base/Event.h"
#include "services/tutorial/ITutorialProgress.h"

namespace Quorvane {

/// How far the player has come in the tutorial on this device. Every change is saved at once.
class TutorialProgress : public ITutorialProgress {
public:
    static constexpr char KEY_TUTORIAL_PROGRESS[] = "TUTORIAL_PROGRESS";
    static constexpr char KEY_SAVED_STEP[] = "TutorialSavedStep";

    /// Stored progress that cannot be read counts as none.
    TutorialProgress();

    /// A step was marked as passed.
    Event<> ProgressChanged;

    TutorialEnums CurrentStep() const override { return _currentStep; }
    void SetCurrentStep(TutorialEnums step);
    bool IsStepPasssed(TutorialEnums step) const override;
    void SetStepPassed(TutorialEnums step);
    void ResetProgress();

    /// Where a restart resumes, whatever the current step is.
    static TutorialEnums SavedStep();
    static void SetSavedStep(TutorialEnums step);

private:
    void Save() const;

    TutorialEnums _currentStep = TutorialEnums::Undefined;
    std::vector<TutorialEnums> _passedSteps;
};

}  // namespace Quorvane
