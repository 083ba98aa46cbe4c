/*
 * Answers the battle's questions from the current tutorial handler and, for the support guns, from
 * the stored progress as well.
 */
#include "tutorial/BattleTutorial.h"

#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialProgress.h"
#include "tutorial/TutorialServices.h"
#include "ui/framework/UIEnums.h"

namespace Quorvane {
namespace {

constexpr auto LastTutorialStepWithoutSupportGuns = TutorialEnums::step_15;

const TutorialHandler& Handler() {
    return TutorialServices::TutorialHandler();
}

}  // namespace

bool BattleTutorial::IsActive() const {
    return Handler().IsActive();
}

bool BattleTutorial::IsInCoreTutorial() const {
    return Handler().IsInCoreTutorial();
}

bool BattleTutorial::AllowsFire() const {
    // Outside a step firing is free; during one it follows whether the fire button may be clicked.
    return !Handler().IsActive() || Handler().CanClick(UIEnums::UIBattle_fireBtn_tutor, 0);
}

bool BattleTutorial::HoldsBackSupportGuns() const {
    // Compares the enum's numbers: `step_15` still holds the guns back and `step_16` does not.
    // Steps listed after `Finished`, such as `step_1_1`, count as later ones.
    return Handler().IsActive() &&
           TutorialServices::TutorialProgress().CurrentStep() <= LastTutorialStepWithoutSupportGuns;
}

MapsBattle BattleTutorial::MapBattle() const {
    return Handler().MapBattle();
}

int BattleTutorial::Mode() const {
    return Handler().Mode();
}

int BattleTutorial::MaxPlayers() const {
    return Handler().MaxPlayers();
}

std::string BattleTutorial::ToString() const {
    return Handler().ToString();
}

}  // namespace Quorvane
