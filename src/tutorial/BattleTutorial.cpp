#include "tutorial/BattleTutorial.h"

#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialProgress.h"
#include "ui/framework/UIEnums.h"

namespace Quorvane {
namespace {

constexpr auto LastTutorialStepWithoutSupportGuns = TutorialEnums::step_15;

}  // namespace

bool BattleTutorial::IsActive() const {
    return _handler.IsActive();
}

bool BattleTutorial::IsInCoreTutorial() const {
    return _handler.IsInCoreTutorial();
}

bool BattleTutorial::AllowsFire() const {
    return !_handler.IsActive() || _handler.CanClick(UIEnums::UIBattle_fireBtn_tutor, 0);
}

bool BattleTutorial::HoldsBackSupportGuns() const {
    return _handler.IsActive() && _progress.CurrentStep() <= LastTutorialStepWithoutSupportGuns;
}

MapsBattle BattleTutorial::MapBattle() const {
    return _handler.MapBattle();
}

int BattleTutorial::Mode() const {
    return _handler.Mode();
}

int BattleTutorial::MaxPlayers() const {
    return _handler.MaxPlayers();
}

std::string BattleTutorial::ToString() const {
    return _handler.ToString();
}

}  // namespace Quorvane
