/*
 * Sets up the battle's cameras in code: the spectator's as a registered template, the four ship
 * cameras as node rigs built at once under one `ShipCameras`. Each rig is first assembled by
 * `AddRig`, which wires the nodes into the camera, and then given its numbers by the `Tune`
 * overload for its type.
 */
#include "battle/cameras/BattleCameraTemplates.h"

#include "battle/cameras/EllipseCameras.h"
#include "battle/cameras/ObservingCamera.h"
#include "battle/cameras/ShipCameras.h"
#include "battle/cameras/TavlensCamera.h"
#include "battle/cameras/ThirdPersonCamera.h"
#include "core/Layers.h"

namespace Quorvane {
namespace {

// Only the ground counts as an obstacle; ships and water do not push these cameras.
constexpr LayerMask Land = LayerBit(Layers::Ground);

// The node is not needed, as the camera adds its own slot when it spawns.
void Lay(ObservingCamera& camera, Node&) {
    // Never so far down that the horizon leaves the top of the view, which is 60 degrees high.
    camera.upperVerAngle = -10;
    // Pitch grows downward: at 20 the top edge, 30 degrees above the middle, still looks 10
    // degrees above level.
    camera.bottomVerAngle = 20;
    camera.movSpeed = 90;
    camera.minHeight = 25;
    camera.maxHeight = 140;
}

/// A rig with a pivot, and whatever `belowPivot` names, above the shaker and the slot.
template <class T>
T& AddRig(ShipCameras& cameras, ShipCameraType type, const char* belowPivot = nullptr) {
    Node& rig = cameras.GetNode().AddChild(EnumName(type));
    auto& camera = rig.Add<T>();
    Node& pivot = rig.AddChild("Pivot");
    // With "Boom" the chain is rig, Pivot, Boom, CameraShaker, CamSlot; without it the shaker
    // hangs directly from the pivot.
    Node& shaker = (belowPivot ? pivot.AddChild(belowPivot) : pivot).AddChild("CameraShaker");
    camera.cameraShaker = shaker.Add<CameraShaker>();
    camera.camSlot = shaker.AddChild("CamSlot");
    // Decided at compile time, so a camera type without a `pivot` member can use this function
    // too.
    if constexpr (requires { camera.pivot; }) camera.pivot = pivot;
    cameras.cameras.push_back({type, camera});
    return camera;
}

// All four stand above the mastheads, so that the ship's own sails do not hide the enemy.

void Tune(DiduvozCamera& camera) {
    camera.hitMask = Land;
    camera.angleBetweenCamAndShip = 32;
    camera.camXAngle = 13;
    camera.distanceMultiplier = 2.6f;
}

void Tune(TavlensCamera& camera) {
    // Needs the pivot that `AddRig` has set, and the very name that `AddShipCameras` passes as
    // `belowPivot`.
    camera.boom = camera.pivot->FindChild("Boom");
    camera.hitMask = Land;
    camera.zCoeff = 0.6f;
    camera.minDistAngle = -45;
    camera.maxDistAngle = -15;
    camera.zoomAngle = -3;
    camera.zoomFOV = 18;
    camera.zoomScrollSpeed = 0.6f;
    camera.zoomHorizontalSpeed = 1;
}

void Tune(CustomCamera& camera) {
    camera.hitMask = Land;
    // Negative is above the ship. The start must lie between `minCamAngle`, left at its default of
    // -70, and the -25 below, or enabling the camera clamps it.
    camera.startCamAngle = -42;
    camera.maxCamAngle = -25;
}

void Tune(ThirdPersonCamera& camera) {
    camera.layer = Land;
    camera.moveByEllipse = true;
    camera.yRotationSensitivityMultiplier = 0.4f;
    camera.startRotation = {20, 16};
    camera.setFromDefault = true;

    auto& settings = *(camera.settings = camera.GetNode().Add<VoskCameraSettings>());
    settings.height = 25;
    settings.velShift = 6;
    settings.velLerpSpeed = 0.4f;
    settings.cameraViewMinAngle = settings.vertPosClampAngleMin = 4;
    settings.cameraViewMaxAngle = settings.vertPosClampAngleMax = 38;
    // The keys span the same 4 to 38 degrees as the limits above, so change them together. At 10
    // degrees, midway between the first two keys, the shifts are 59 and 10.5.
    settings.xShiftByAngle = Curve::Linear({{4, 52}, {16, 66}, {38, 72}});
    settings.yShiftByAngle = Curve::Linear({{4, -3}, {16, 24}, {38, 80}});
}

}  // namespace

void RegisterBattleCameraTemplates(Templates& templates) {
    templates.Add<ObservingCamera>(Lay);
}

ShipCameras& AddShipCameras(Node& root) {
    auto& cameras = root.AddChild("ShipCameras").Add<ShipCameras>();
    Tune(AddRig<DiduvozCamera>(cameras, ShipCameraType::Diduvoz));
    Tune(AddRig<TavlensCamera>(cameras, ShipCameraType::Tavlens, "Boom"));
    Tune(AddRig<CustomCamera>(cameras, ShipCameraType::CustomCamera));
    Tune(AddRig<ThirdPersonCamera>(cameras, ShipCameraType::Vosk));
    return cameras;
}

}  // namespace Quorvane
