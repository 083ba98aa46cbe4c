/*
 * Holds what the screens around the fighting share: the list that ties each screen type to its
 * layout, the answer to the back key, and the choice of headline at a battle's end. The last two
 * look up the `Match` at every call and keep nothing, so they also work when there is none.
 */
#include "ui/battle_hud/PhaseScreens.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "core/CoreServices.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIAdditionalReward.h"
#include "ui/battle_hud/UIChooseShip.h"
#include "ui/battle_hud/UIChooseShipItem.h"
#include "ui/battle_hud/UIDeath.h"
#include "ui/battle_hud/UIReward.h"
#include "ui/battle_hud/UISkipDeath.h"
#include "ui/battle_hud/UISpectator.h"
#include "ui/battle_hud/UIStatus.h"
#include "ui/battle_hud/UITable.h"
#include "ui/battle_hud/UITableBattle.h"
#include "ui/battle_hud/UITableReward.h"
#include "ui/battle_hud/UIWaitTutor.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

// `Lay` names a set of overloads, from which the type given to `Add` picks. The overload for a new
// screen has to be declared in a header included above.
void RegisterBattlePhaseTemplates(Templates& templates) {
    templates.Add<UIAdditionalReward>(Lay);
    templates.Add<UIChooseShip>(Lay);
    templates.Add<UIChooseShipItem>(Lay);
    templates.Add<UIDeath>(Lay);
    templates.Add<UIReward>(Lay);
    templates.Add<UISkipDeath>(Lay);
    templates.Add<UISpectator>(Lay);
    templates.Add<UIStatus>(Lay);
    templates.Add<UITable>(Lay);
    templates.Add<UITableBattle>(Lay);
    templates.Add<UITableReward>(Lay);
    templates.Add<UIWaitTutor>(Lay);
}

void OpenBattleSettingsOnBack(FlagEventArgs& press) {
    // A set flag means that the press is already taken. It is set here even if no settings open
    // below.
    if (std::exchange(press.flag, true)) return;
    if (CoreServices::Find<Match>() && BattleServices::IsMapBattle()) UIServices::UI().ShowSettingsBattle();
}

void OutcomeTitles::ShowOutcome() const {
    const Match* match = CoreServices::Find<Match>();
    // Without a match the result is empty and equals no enumerator, so all three headlines are
    // hidden.
    const auto result = match ? std::optional(match->Result()) : std::nullopt;
    SetVisible(titleDefeat, result == BattleResult::Defeat);
    SetVisible(titleVictory, result == BattleResult::Victory);
    SetVisible(titleGameOver, result == BattleResult::GameOver || result == BattleResult::Unknown);
}

}  // namespace Quorvane
