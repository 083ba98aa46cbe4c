/*
 * Tells the template registry how to lay out the battle system and the HUD's widgets.
 * RegisterHudTemplates lists the types in groups, and AddEach pairs each type with its own
 * overload of Lay.
 */
#include "ui/battle_hud/HudTemplates.h"

#include "ui/battle_hud/BattleSystem.h"
#include "ui/battle_hud/SectorViewTurnable.h"
#include "ui/battle_hud/UIBattle.h"
#include "ui/battle_hud/UICriticalDamage.h"
#include "ui/battle_hud/UIDamageDirection.h"
#include "ui/battle_hud/UIFragReward.h"
#include "ui/battle_hud/UIHullSails.h"
#include "ui/battle_hud/UIIndicators.h"
#include "ui/battle_hud/UIKillIndicator.h"
#include "ui/battle_hud/UIMatch.h"
#include "ui/battle_hud/UIMiniMap.h"
#include "ui/battle_hud/UIMiniShip.h"
#include "ui/battle_hud/UIScope.h"
#include "ui/battle_hud/UIZoom.h"
#include "ui/battle_hud/controls/ControlLayouts.h"
#include "ui/battle_hud/damage/DamageLabels.h"
#include "ui/battle_hud/guns/UIAmmoTypePanelFolding.h"
#include "ui/battle_hud/guns/UIBattleTargetButton.h"
#include "ui/battle_hud/status/UIPlayerShip.h"
#include "ui/battle_hud/status/UIPlayerShipOld.h"

namespace Quorvane {
namespace {

// The cast picks the overload of Lay that takes exactly this kind and a node; for UIMatch that is
// the one with (UIMatch&, Node&). The fold registers the kinds from left to right. Lay is looked
// up where this template is defined, so a new widget needs its overload declared by an include
// above, or the cast does not compile.
template <class... Kinds>
void AddEach(Templates& templates) {
    (templates.Add<Kinds>(static_cast<void (*)(Kinds&, Node&)>(Lay)), ...);
}

}  // namespace

void RegisterHudTemplates(Templates& templates) {
    AddEach<BattleSystem, SectorView, SectorViewTurnable>(templates);
    AddEach<UIBattle, UIHullSails, UIMatch, UIMiniMap, UIMiniShip, UIZoom>(templates);
    AddEach<UIIndicators, UIShipIndicatorImages, UIShipIndicatorTexts, UIShipSight, UIScope, UIScopeSquad>(templates);
    AddEach<UIDamageHitText, UICollisionDamage, UIDamageDirection, UICriticalDamage>(templates);
    AddEach<UIKillIndicator, UIFragReward>(templates);
    // Alternatives that the battle screen does not use at present.
    AddEach<BattleInputExperimental, UIAmmoTypePanelFolding, UIBattleTargetButton>(templates);
    AddEach<UIShipIndicator, UIPlayerShip, UIPlayerShipOld>(templates);
}

}  // namespace Quorvane
