/*
 * Fills object pools ahead of use through Boot::PreSpawn, one group for battles and one for
 * screens. Both functions hand their types to the same helper; a kind that is spawned under a name
 * of its own gets a separate call with that name.
 */
#include "game/Preloading.h"

#include "battle/MapEdgeView.h"
#include "battle/MatchEvent.h"
#include "battle/Player.h"
#include "battle/ships/Ball.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/GunSquad.h"
#include "battle/ships/weapons/SupportGun.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "battle/views/AnimShipDeath.h"
#include "core/boot/Boot.h"
#include "game/App.h"
#include "ui/battle_hud/SectorViewTurnable.h"
#include "ui/framework/AllScreens.h"

namespace Quorvane {
namespace {

// The fold over the comma operator makes one call per type, from left to right: PreSpawnEach<Ship,
// Ball>() pre-spawns Ship and then Ball.
template <class... Kinds>
void PreSpawnEach() {
    (Boot::PreSpawn<Kinds>(), ...);
}

}  // namespace

void PreSpawnBattlePools() {
    PreSpawnEach<MatchEvent, Player, MapEdgeView, SectorView, SectorViewTurnable>();
    PreSpawnEach<Ship, WeaponSector, SupportGun, GunSquad, Ball, UIKillIndicator, UICriticalDamage>();
    Boot::PreSpawn<AnimShipDeath>(App::ShipDeathAnimName);
}

void PreSpawnScreens() {
    PreSpawnEach<UIFeedback, UIPlayerHeader, UIMainMenu, NewUIShipYard, UIWorkshopShop, UIShipStats, UIChooseShip,
                 UIWorkshop, UIMoney, UIMoneyMain, UIMoneyExchangePopup, UIRatings, UISettingsMenu, UIShipYardStats,
                 UITreeShipyardStats, UICorsairOffer, UIReward, UIPopUpBuyShipSuccess>();
    Boot::PreSpawn<UITreeShipyardStats>("UITreeShipyardStatsViewVariant");
}

}  // namespace Quorvane
