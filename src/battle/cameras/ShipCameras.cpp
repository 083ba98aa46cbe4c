/*
 * Keeps one battle camera active out of a list and carries the player's choice between it and the
 * settings. Init picks the camera but leaves it disabled; InitCam then hands the ship to the whole
 * list and enables the chosen one. From there OnFrame drives only that camera, and a
 * SwitchCameraMessage moves control to another through UpdateCurrentCamera.
 */
#include "battle/cameras/ShipCameras.h"

#include "battle/cameras/ShipCamera.h"
#include "core/boot/Boot.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/settings/Settings.h"
#include "services/analytics/AnalyticsData.h"

namespace Quorvane {

void ShipCameras::Init() {
    SetCameraFromSettings();
    DisableAllCameras();
    Messenger::Common().Subscribe<SwitchCameraMessage>(this, &ShipCameras::SwitchCamera);
}

void ShipCameras::Deinit() {
    Messenger::Common().Unsubscribe<SwitchCameraMessage>(*this);
    DisableAllCameras();
}

void ShipCameras::InitCam(const ShipCameraTarget& shipTarget) {
    // The idle cameras get the ship too, so a later switch can enable them without another spawn.
    for (const auto& entry : cameras) entry.camera->Init(shipTarget);
    if (!CurrentShipCamera()) SetCameraFromSettings();
    SetupCam();
}

void ShipCameras::OnFrame() {
    if (auto* camera = CurrentShipCamera()) camera->UpdateCamera();
}

ShipCameraType ShipCameras::GetRandomType() const {
    return static_cast<ShipCameraType>(1 + GetEngine().GetRandom().Next(static_cast<int>(ShipCameraType::Vosk)));
}

const ShipCameraData* ShipCameras::Find(ShipCameraType type) const {
    const auto found = std::ranges::find(cameras, type, &ShipCameraData::type);
    return found == cameras.end() ? nullptr : &*found;
}

const ShipCameraData* ShipCameras::GetNextCamera(ShipCameraType type) const {
    const auto* entry = Find(type);
    // The last entry wraps round to the first, and a list of one yields the same camera again. The
    // step relies on Find returning a pointer into the vector itself.
    return !entry ? nullptr : entry == &cameras.back() ? &cameras.front() : entry + 1;
}

void ShipCameras::SetCameraFromSettings() {
    auto& setting = Settings::Inst().ShipCameraType;
    // A stored type that the list lacks is replaced in the settings as well, not just for this
    // battle. If the list lacks the fallback too, _currentCamera stays as it was.
    if (!Find(static_cast<ShipCameraType>(setting.Int()))) setting.SetInt(static_cast<int>(ShipCameraType::Vosk));
    if (const auto* entry = Find(static_cast<ShipCameraType>(setting.Int()))) _currentCamera = *entry;
}

void ShipCameras::SwitchCamera(const SwitchCameraMessage& message) {
    Log::Info("SwitchCamera {}", EnumName(message.newCameraType));
    // A named type is switched to directly. None asks for the next camera in the list, and only
    // that path reports the change to analytics.
    if (message.newCameraType != ShipCameraType::None) {
        const auto* entry = Find(message.newCameraType);
        if (!entry) return Log::Error("Cant find cam  with type {}", EnumName(message.newCameraType));
        return UpdateCurrentCamera(*entry);
    }

    if (!CurrentShipCamera()) return;
    const auto* next = GetNextCamera(CurrentCameraType());
    if (!next) return Log::Error("Cant find next cam after {}", EnumName(CurrentCameraType()));
    using namespace AnalyticsData;
    // Reported before the switch, because afterwards CurrentCameraType would already give the new
    // type as the old one.
    SettingsChanged({{SettingType::Camera, {GetCameraGroup(CurrentCameraType()), GetCameraGroup(next->type)}}},
                    "BattleUI");
    UpdateCurrentCamera(*next);
}

void ShipCameras::UpdateCurrentCamera(const ShipCameraData& entry) {
    Log::Info("Current camera type={}, new={}", CurrentShipCamera() ? EnumName(CurrentCameraType()) : "",
              EnumName(entry.type));
    Settings::Inst().ShipCameraType.SetInt(static_cast<int>(entry.type));
    // Only the active camera is told that the ship was lost, so the others must not take the view from a spectator.
    const bool following = !CurrentShipCamera() || CurrentShipCamera()->IsInited();
    if (CurrentShipCamera()) CurrentShipCamera()->Disable();
    _currentCamera = entry;
    // Deinit makes IsInited false, so the next line leaves the camera off. The choice is still
    // kept, and the next InitCam enables it.
    if (!following) entry.camera->Deinit();
    if (entry.camera->IsInited()) SetupCam();
    Messenger::Common().RaiseEvent(ShipCameraSwitchedMessage{.currentType = entry.type});
}

void ShipCameras::SetupCam() {
    ShipCamera& camera = *_currentCamera.camera;
    // How much of this rotation counts is up to the camera: ThirdPersonCamera ignores it and uses
    // its own startRotation.
    camera.Enable({0, 10});
    Boot::PlaceCam(camera.CamSlot());
}

void ShipCameras::DisableAllCameras() {
    for (const auto& entry : cameras) entry.camera->Disable();
}

}  // namespace Quorvane
