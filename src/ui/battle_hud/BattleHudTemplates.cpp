#include "ui/battle_hud/BattleHudTemplates.h"

#include "presentation/cameras/CameraTemplates.h"
#include "ui/battle_hud/BattleSystem.h"
#include "ui/battle_hud/UIAdditionalReward.h"
#include "ui/battle_hud/UIBattle.h"
#include "ui/battle_hud/UIChooseShip.h"
#include "ui/battle_hud/UICriticalDamage.h"
#include "ui/battle_hud/UIDamageDirection.h"
#include "ui/battle_hud/UIDeath.h"
#include "ui/battle_hud/UIFragReward.h"
#include "ui/battle_hud/UIHullSails.h"
#include "ui/battle_hud/UIIndicators.h"
#include "ui/battle_hud/UIKillIndicator.h"
#include "ui/battle_hud/UIMatch.h"
#include "ui/battle_hud/UIMiniMap.h"
#include "ui/battle_hud/UIMiniShip.h"
#include "ui/battle_hud/UIReward.h"
#include "ui/battle_hud/UIScope.h"
#include "ui/battle_hud/UISkipDeath.h"
#include "ui/battle_hud/UISpectator.h"
#include "ui/battle_hud/UIStatus.h"
#include "ui/battle_hud/UITable.h"
#include "ui/battle_hud/UITableBattle.h"
#include "ui/battle_hud/UITableReward.h"
#include "ui/battle_hud/UIWaitTutor.h"
#include "ui/battle_hud/UIZoom.h"

namespace Quorvane {

void RegisterBattleHudTemplates(Templates& templates) {
    // TODO: give each its `Lay` function.
    templates.Add<UIAdditionalReward>([](UIAdditionalReward&, Node&) {});
    templates.Add<BattleSystem>([](BattleSystem& system, Node& root) {
        system.camera = AddShipCameras(root);
        system.windController = root.Add<WindController>();
    });
    templates.Add<UIBattle>([](UIBattle&, Node&) {});
    templates.Add<UIChooseShip>([](UIChooseShip&, Node&) {});
    templates.Add<UICriticalDamage>([](UICriticalDamage&, Node&) {});
    templates.Add<UIDamageDirection>([](UIDamageDirection&, Node&) {});
    templates.Add<UIDeath>([](UIDeath&, Node&) {});
    templates.Add<UIFragReward>([](UIFragReward&, Node&) {});
    templates.Add<UIHullSails>([](UIHullSails&, Node&) {});
    templates.Add<UIIndicators>([](UIIndicators&, Node&) {});
    templates.Add<UIKillIndicator>([](UIKillIndicator&, Node&) {});
    templates.Add<UIMatch>([](UIMatch&, Node&) {});
    templates.Add<UIMiniMap>([](UIMiniMap&, Node&) {});
    templates.Add<UIMiniShip>([](UIMiniShip&, Node&) {});
    templates.Add<UIReward>([](UIReward&, Node&) {});
    templates.Add<UIScope>([](UIScope&, Node&) {});
    templates.Add<UISkipDeath>([](UISkipDeath&, Node&) {});
    templates.Add<UISpectator>([](UISpectator&, Node&) {});
    templates.Add<UIStatus>([](UIStatus&, Node&) {});
    templates.Add<UITable>([](UITable&, Node&) {});
    templates.Add<UITableBattle>([](UITableBattle&, Node&) {});
    templates.Add<UITableReward>([](UITableReward&, Node&) {});
    templates.Add<UIWaitTutor>([](UIWaitTutor&, Node&) {});
    templates.Add<UIZoom>([](UIZoom&, Node&) {});
}

}  // namespace Quorvane
