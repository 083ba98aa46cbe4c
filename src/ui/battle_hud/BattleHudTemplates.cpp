#include "ui/battle_hud/BattleHudTemplates.h"

#include "ui/battle_hud/HudTemplates.h"
#include "ui/battle_hud/UIAdditionalReward.h"
#include "ui/battle_hud/UIChooseShip.h"
#include "ui/battle_hud/UIDeath.h"
#include "ui/battle_hud/UIReward.h"
#include "ui/battle_hud/UISkipDeath.h"
#include "ui/battle_hud/UISpectator.h"
#include "ui/battle_hud/UIStatus.h"
#include "ui/battle_hud/UITable.h"
#include "ui/battle_hud/UITableBattle.h"
#include "ui/battle_hud/UITableReward.h"
#include "ui/battle_hud/UIWaitTutor.h"

namespace Quorvane {

void RegisterBattleHudTemplates(Templates& templates) {
    RegisterHudTemplates(templates);
    // TODO: give each its `Lay` function.
    templates.Add<UIAdditionalReward>([](UIAdditionalReward&, Node&) {});
    templates.Add<UIChooseShip>([](UIChooseShip&, Node&) {});
    templates.Add<UIDeath>([](UIDeath&, Node&) {});
    templates.Add<UIReward>([](UIReward&, Node&) {});
    templates.Add<UISkipDeath>([](UISkipDeath&, Node&) {});
    templates.Add<UISpectator>([](UISpectator&, Node&) {});
    templates.Add<UIStatus>([](UIStatus&, Node&) {});
    templates.Add<UITable>([](UITable&, Node&) {});
    templates.Add<UITableBattle>([](UITableBattle&, Node&) {});
    templates.Add<UITableReward>([](UITableReward&, Node&) {});
    templates.Add<UIWaitTutor>([](UIWaitTutor&, Node&) {});
}

}  // namespace Quorvane
