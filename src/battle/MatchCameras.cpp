/*
 * Moves the player's view between three cameras: the ship's during battle, the spectator's, and
 * the menu camera, which doubles as death cam and as backdrop when there is no map. The ship
 * camera is looked up afresh by each function and may be missing, in which case aiming and shaking
 * do nothing. Watching a wreck puts the new camera in place before the ship's is shut down.
 */
#include "battle/MatchCameras.h"

#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/cameras/ObservingCamera.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/ships/Ship.h"
#include "core/boot/Boot.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/CameraShakeEffects.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ViewData.h"

namespace Quorvane::MatchCameras {
namespace {

void DeinitShipCamera() {
    if (ShipCamera* camera = BattleServices::ShipCamera()) camera->Deinit();
}

}  // namespace

std::optional<Aim> CurrentAim() {
    const ShipCamera* camera = BattleServices::ShipCamera();
    if (!camera) return std::nullopt;
    return Aim{camera->Direction(), camera->ShipTarget()};
}

void ShakeForHit(bool heavy) {
    const ShipCamera* camera = BattleServices::ShipCamera();
    if (!camera || !camera->CameraShaker()) return;
    const CameraShakeEffects& presets = PresentationServices::ViewData().CameraShakeEffects();
    camera->CameraShaker()->Shake(heavy ? presets.ShipHeavyDamageReceived : presets.ShipLightDamageReceived);
}

void WatchWreck(Ship& ship) {
    MenuCamera& camera = PresentationServices::MenuCamera();
    camera.InitAsDeathCam(ship.GetNode().Position());
    Boot::PlaceCam(camera.CamSlot());
    // A ship without a view gives the death cam no target; it then has only the position passed to
    // it above.
    if (ShipView* view = ship.View()) camera.SetTarget(*view, view->camFrontDist, view->shipHeightMax, true);
    DeinitShipCamera();
}

void Release() {
    DeinitShipCamera();
    BattleServices::ObserveCamera().Disable();
}

void Park() {
    BattleServices::ObserveCamera().Deinit();
    Boot::ReturnCam();
    // With a map, its own slot is enough and the menu camera stays untouched.
    if (const MapBattle* map = BattleServices::MapBattle()) return Boot::PlaceCam(map->CamSlot());

    MenuCamera& camera = PresentationServices::MenuCamera();
    camera.Deinit();
    Boot::PlaceCam(camera.CamSlot());
    camera.Init(camera.CamSlot().Position(), true);
}

}  // namespace Quorvane::MatchCameras
