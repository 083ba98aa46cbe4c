/*
 * Keeps a list of running jolts, ages them each frame and writes their summed offsets into the
 * node's local pose. `Shake` only adds to the list; the pose first changes at the next `OnFrame`.
 */
#include "platform/render/CameraShaker.h"

#include "platform/render/SceneRenderer.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

// With a magnitude of 4, a fade-in of 1 and a fade-out of 2, the strength is 2 at age 0.5, 4 at
// age 1 and 2 again at age 2.
float Strength(const CameraShakeInstance& shake, float age) {
    // Ages start at 0, so a `FadeInTime` of 0 skips this branch and its division.
    if (age < shake.FadeInTime) return shake.Magnitude * age / shake.FadeInTime;
    return shake.Magnitude * (1 - Math::InverseLerp(0, shake.FadeOutTime, age - shake.FadeInTime));
}

/// About -0.5 to 0.5 on each axis.
Vec3 Tremble(float time, float seed) {
    return Vec3(Math::Noise(time, seed), Math::Noise(time, seed + 17.3f), Math::Noise(time, seed + 41.7f)) - 0.5f;
}

}  // namespace

void CameraShaker::Shake(const CameraShakeInstance& shake) {
    if (IsActiveAndEnabled())
        _shakes.push_back({shake, 0, GetEngine().Get<SceneRenderer>().Decoration().Range(0.f, 100.f)});
}

void CameraShaker::OnFrame() {
    if (_shakes.empty()) return;
    for (RunningShake& running : _shakes) running.age += DeltaTime();
    std::erase_if(_shakes, [](const RunningShake& running) {
        return running.age >= running.shake.FadeInTime + running.shake.FadeOutTime;
    });
    // Runs even when the last jolt has just been erased: that writes a zero pose, so the early
    // return above leaves no offset behind.
    Apply();
}

void CameraShaker::OnDisable() {
    _shakes.clear();
    Apply();
}

void CameraShaker::Apply() {
    Vec3 offset(0), angles(0);
    for (const auto& [shake, age, seed] : _shakes) {
        const Vec3 tremble = Tremble(age * shake.Roughness, seed) * Strength(shake, age);
        offset += tremble * shake.PositionInfluence;
        angles += tremble * shake.RotationInfluence;
    }
    GetNode().SetLocalPosition(offset);
    GetNode().SetLocalEulerAngles(angles);
}

}  // namespace Platform
