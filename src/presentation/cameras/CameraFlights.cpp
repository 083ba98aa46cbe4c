/*
 * Moves cameras to places that depend on the class of a ship. A menu flight sets the scene rig and
 * the camera's position going, then tweens the look target and the rotation with the same duration
 * and curve. The battle preview instead waits for a selection event and puts its node in place at
 * once.
 */
#include "presentation/cameras/CameraFlights.h"

#include "backend/BackendServices.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "model/CommonData.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/cameras/SceneCamera.h"

namespace Quorvane {
namespace {

Vec3 PositionFor(const std::vector<CameraTargetPositionOfTypeHolder>& places, ::Contracts::ShipCategory category) {
    const auto found = std::ranges::find(places, category, &CameraTargetPositionOfTypeHolder::ShipCategory);
    // A class missing from the list is an error in the data and throws; with duplicates the first
    // entry counts.
    if (found == places.end()) throw std::out_of_range("No camera position for the class " + EnumName(category));
    return found->CameraTargetPosition;
}

}  // namespace

Vec3 CameraFlyAnimationData::GetTargetPosition() const {
    return PositionFor(targetPositionOfTypes, PresentationServices::MenuCamera().CurrentShipCutegory());
}

Vec2 CameraFlyAnimationData::GetCurrentRotationValue() {
    const Vec2 angles = PresentationServices::MenuCamera().GetCurrentCamerasRotationValue();
    // Signed angles around zero keep the flight short: 350 becomes -10, so turning to 10 takes 20
    // degrees and not 340.
    return {Math::DeltaAngle(0, angles.x), Math::DeltaAngle(0, angles.y)};
}

void CameraFlyAnimationData::PlayFlyCameraAnimation(bool instant) const {
    const float duration = instant ? 0 : cameraFlyDuration;
    Boot::SceneCamera().SetLocalRigPositionToWorkshopMode(duration, flyCurve);
    PresentationServices::MenuCamera().SetCameraPositionValue(duration, flyCurve);
    PlayFlyCameraAnimation(targetCameraRotation, GetTargetPosition(), instant);
}

void CameraFlyAnimationData::PlayFlyCameraAnimation(Vec2 rotation, Vec3 position, bool instant) const {
    MenuCamera& camera = PresentationServices::MenuCamera();
    const float duration = instant ? 0 : cameraFlyDuration;
    // Must come before both new tweens: an earlier flight would go on writing the same two values,
    // and a later call would end the new ones. The start values are read afterwards, so an
    // interrupted flight goes on from where the camera is.
    KillTweens(camera);
    TweenValue(camera, camera.GetLookTargetPosition(), position, duration, [&camera](Vec3 point) {
        camera.SetLookTargetPosition(point);
    }).SetEase(flyCurve);
    TweenValue(camera, GetCurrentRotationValue(), rotation, duration, [&camera](Vec2 angles) {
        camera.SetCameraRotationValue(angles);
    }).SetEase(flyCurve);
}

void MapBatllePreviewCameraPositionController::OnEnable() {
    // Without an events manager nothing is subscribed, and the node stays where it was placed.
    auto* events = CoreServices::Find<EventsManager>();
    if (events)
        _selection = events->Subscribe(EventLogic::ShipSelectedInBattle,
                                       [this](const LogicArgs& args) { ChangeCameraPosition(args); });
}

void MapBatllePreviewCameraPositionController::ChangeCameraPosition(const LogicArgs& args) {
    // An unknown ship leaves the camera alone, but a known one whose class has no position throws
    // from `PositionFor`.
    if (const auto* ship = BackendServices::CommonData().GetShipDataSafe(args.Get<int>())) {
        GetNode().SetPosition(PositionFor(cameraPositionDependOnShipTypes, ship->Category));
    }
}

}  // namespace Quorvane
