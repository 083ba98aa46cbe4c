/*
 * Fits three pieces of scenery to the running game: spray is scaled by the speed measured between
 * physics steps, fog follows the scene camera each frame, and a light loses its shadows once, at
 * creation, if system memory is below the limit.
 */
#include "presentation/environment/Scenery.h"

#include "core/boot/Boot.h"
#include "platform/device/Device.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/cameras/SceneCamera.h"

namespace Quorvane {

void ShipSpray::OnCreate() {
    _particles = GetNode().Require<ParticleSystem>();
    // Without this the first step would measure the way from the default position.
    _lastPosition = GetNode().Position();
}

void ShipSpray::OnPhysicsStep() {
    const Vec3 position = GetNode().Position();
    // A ship that is moved by hand, as when it spawns, must not throw its spray across the map.
    const float speed =
        std::min(glm::distance(position, std::exchange(_lastPosition, position)) / DeltaTime(), 3 * FullSpeed);
    // A move of 0.6 in a step of 0.02 seconds is speed 30, which reads the curve at 2; the cap of
    // 45 reads it at 3.
    const float startSize = size * curve.Evaluate(speed / FullSpeed);
    _particles->settings.size = {startSize, startSize};
    _particles->settings.speed = {-speed * startSpeed, speed * startSpeed};
}

void FogMesh::OnFrame() {
    GetNode().SetPosition(Math::Flat(Boot::SceneCamera().GetNode().Position()));
}

void LightHelper::OnCreate() {
    if (GetEngine().Get<Device>().SystemMemoryMb() < shadowMinMemorySize)
        GetNode().Require<Light>().castsShadows = false;
}

}  // namespace Quorvane
