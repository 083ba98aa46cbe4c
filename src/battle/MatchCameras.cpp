#include "battle/MatchCameras.h"

#include "battle/MapBattle.h"
#include "battle/cameras/ObservingCamera.h"
#include "battle/cameras/ShipCamera.h"
#include "core/App.h"
#include "core/boot/Boot.h"
#include "presentation/cameras/CameraShakeEffects.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ViewData.h"
#include "ships/Ship.h"

namespace Quorvane::MatchCameras {
namespace {

void DeinitShipCamera() {
    if (ShipCamera* camera = App::ShipCamera()) camera->Deinit();
}

}  // namespace

std::optional<Aim> CurrentAim() {
    const ShipCamera* camera = App::ShipCamera();
    if (!camera) return std::nullopt;
    return Aim{camera->Direction(), camera->ShipTarget()};
}

void ShakeForHit(bool heavy) {
    const ShipCamera* camera = App::ShipCamera();
    if (!camera || !camera->CameraShaker()) return;
    const CameraShakeEffects& presets = App::ViewData().CameraShakeEffects();
    camera->CameraShaker()->Shake(heavy ? presets.ShipHeavyDamageReceived : presets.ShipLightDamageReceived);
}

void WatchWreck(Ship& ship) {
    MenuCamera& camera = App::MenuCamera();
    camera.InitAsDeathCam(ship.GetNode().Position());
    Boot::PlaceCam(camera.CamSlot());
    if (ShipView* view = ship.View()) camera.SetTarget(*view, view->camFrontDist, view->shipHeightMax, true);
    DeinitShipCamera();
}

void Release() {
    DeinitShipCamera();
    App::ObserveCamera().Disable();
}

void Park() {
    App::ObserveCamera().Deinit();
    Boot::ReturnCam();
    if (const MapBattle* map = App::MapBattle()) return Boot::PlaceCam(map->CamSlot());

    MenuCamera& camera = App::MenuCamera();
    camera.Deinit();
    Boot::PlaceCam(camera.CamSlot());
    camera.Init(camera.CamSlot().Position(), true);
}

}  // namespace Quorvane::MatchCameras
