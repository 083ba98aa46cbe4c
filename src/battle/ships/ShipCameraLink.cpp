/*
 * Turns the ship's model into the measures that the battle cameras need, and passes shake presets
 * to the camera's shaker. `Follow` is the one-time hand-over when the local player's ship is
 * initialised; the shakes may be asked for at any time and do nothing while there is no camera.
 */
#include "battle/ships/ShipCameraLink.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/cameras/ShipCameras.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/CameraShakeEffects.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ViewData.h"

namespace Quorvane::ShipCameraLink {
namespace {

ShipViewParameters Measure(const Ship& ship) {
    const ShipView& view = *ship.View();
    // Without a mesh the root's capsule stands in. It is sized by then, since `CommonInit` runs
    // before `Follow`, and a radius of 3 gives a width of 6. Its centre is already in the ship's
    // space.
    if (!view.HullMeshRenderer) {
        Log::Error("Didnt find meshrenderer for ship {}", view.GetNode().Name());
        const auto& capsule = ship.GetNode().Require<CapsuleCollider>();
        return {.height = view.shipHeightMax,
                .width = 2 * capsule.radius,
                .lenght = capsule.height,
                .center = capsule.center};
    }
    // The mesh's own bounds: those in the world would grow with the heading that she happens to spawn on.
    const Node& hull = view.HullMeshRenderer->GetNode();
    const Bounds bounds = view.HullMeshRenderer->mesh->LocalBounds();
    const Vec3 size = bounds.Size() * hull.WorldScale();
    // The longer horizontal side is the length, whichever axis the model lies along: 30 by 6 and 6
    // by 30 both give a length of 30. The centre goes from the hull's space through the world's
    // into the ship's.
    return {
        .height = size.y,
        .width = std::min(size.x, size.z),
        .lenght = std::max(size.x, size.z),
        .center = ship.GetNode().InverseTransformPoint(hull.TransformPoint(bounds.Center())),
    };
}

void Shake(CameraShakeInstance CameraShakeEffects::* preset) {
    const ShipCamera* camera = BattleServices::ShipCamera();
    if (camera && camera->CameraShaker())
        camera->CameraShaker()->Shake(PresentationServices::ViewData().CameraShakeEffects().*preset);
}

}  // namespace

// Reads the view and the main weapon, so both must be set up before.
void Follow(Ship& ship) {
    ShipCameraTarget target(ship, Measure(ship));
    target.mainMaxRange = static_cast<float>(ship.Weapon().MaxDistance());
    target.viewCamFrontDist = ship.View()->camFrontDist;
    BattleServices::Match().ShipCameras().InitCam(target);
}

void ShakeForShot() {
    Shake(&CameraShakeEffects::ShipBallShoot);
}

void ShakeForCollision() {
    Shake(&CameraShakeEffects::ShipCollide);
}

}  // namespace Quorvane::ShipCameraLink
