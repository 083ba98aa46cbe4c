/*
 * Keeps the current step and the passed ones in memory and writes both to the preferences as one
 * JSON record, which the constructor reads back. The step to resume at has a key of its own, and
 * its accessors are static, so they work on the store without touching the record.
 */
#include "tutorial/TutorialProgress.h"

#include <algorithm>

#include "core/Game.h"
#include "core/ModelNames.h"
#include "model/json/Json.h"
#include "platform/storage/Preferences.h"

namespace Quorvane {
namespace {

struct StoredProgress {
    TutorialEnums current{};
    std::vector<TutorialEnums> passed;
    JSON_MEMBERS(current, passed)
};

Preferences& Store() {
    return Host().Get<Preferences>();
}

}  // namespace

TutorialProgress::TutorialProgress() {
    const std::string text = Store().GetString(KEY_TUTORIAL_PROGRESS);
    try {
        auto stored = Json::Deserialize<StoredProgress>(text);
        // Reached only when the whole text could be read; otherwise both members keep their
        // defaults.
        _currentStep = stored.current;
        _passedSteps = std::move(stored.passed);
    } catch (const Models::JsonError& error) {
        Log::Error("The tutorial's progress cannot be read: {}", error.what());
    }
    if (text.empty()) Save();
}

void TutorialProgress::SetCurrentStep(TutorialEnums step) {
    _currentStep = step;
    Save();
}

bool TutorialProgress::IsStepPasssed(TutorialEnums step) const {
    return std::ranges::count(_passedSteps, step) > 0;
}

void TutorialProgress::SetStepPassed(TutorialEnums step) {
    // Duplicates are kept: a step replayed after a lost connection is added again, and
    // `IsStepPasssed` only asks for at least one.
    _passedSteps.push_back(step);
    Save();
    ProgressChanged.Raise();
}

void TutorialProgress::ResetProgress() {
    Store().SetString(KEY_TUTORIAL_PROGRESS, "");
    SetSavedStep(TutorialEnums::step_1);
    _currentStep = TutorialEnums::Undefined;
    _passedSteps.clear();
}

TutorialEnums TutorialProgress::SavedStep() {
    // The enum's number is what is stored, so renumbering the steps would change where a device
    // resumes.
    return static_cast<TutorialEnums>(Store().GetInt(KEY_SAVED_STEP, static_cast<int>(TutorialEnums::step_1)));
}

void TutorialProgress::SetSavedStep(TutorialEnums step) {
    Store().SetInt(KEY_SAVED_STEP, static_cast<int>(step));
}

void TutorialProgress::Save() const {
    Store().SetString(KEY_TUTORIAL_PROGRESS, Json::Serialize(StoredProgress{_currentStep, _passedSteps}));
}

}  // namespace Quorvane
