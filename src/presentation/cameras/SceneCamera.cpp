/*
 * Runs the scene's camera, which follows a virtual camera's node in each late frame while the rig
 * flag is on. SetFovSmoothly changes the camera's own field of view by a routine;
 * SetFovForRigSmoothly tweens the rig's, which OnLateFrame then copies over the camera's. ResetFov
 * also makes the virtual camera's node, and OnCreate calls it so that the rig has one to move.
 */
#include "presentation/cameras/SceneCamera.h"

#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "platform/tween/Tween.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/CameraAxes.h"
#include "presentation/cameras/MapMenu.h"

namespace Quorvane {
namespace {

constexpr float FovChangeTime = 0.2f;

}  // namespace

void SceneCamera::OnCreate() {
    GetEngine().Get<CameraAxes>();
    GetEngine().Get<AudioEngine>().SetListener(GetNode());
    GetNode().SetPosition({});
    GetNode().SetRotation({});
    _camera = GetNode().GetOrAdd<Platform::Camera>();
    _camera->layerCullSpherical = true;
    // An empty list leaves the camera's own distances as they are; any other needs one entry for
    // each layer.
    if (!layerDistances.empty() && layerDistances.size() != Platform::Camera::LayerCount) {
        throw std::invalid_argument("Invalid length of the layer distances");
    }
    std::ranges::copy(layerDistances, _camera->layerCullDistances.begin());
    _defaultFov = _camera->fieldOfView;
    ResetFov();
}

void SceneCamera::SetFovSmoothly(float value, float /*speed*/) {
    StartRoutine(UpdateFov(value, FovChangeTime));
}

Routine SceneCamera::UpdateFov(float to, float duration) {
    // A change asked for during another waits here, then starts from the value the other left.
    co_await Wait::Until([this] { return !_inProcess; });
    _inProcess = true;
    const float from = FielOfView();
    for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime()) {
        SetFov(Math::Lerp(from, to, elapsed / duration));
        co_await Wait::NextFrame();
    }
    // The loop ends without reaching a share of 1, so the exact goal is set here.
    SetFov(to);
    _inProcess = false;
}

// A change under way would bring a spyglass's view to the next mount, so it ends here.
void SceneCamera::ResetFov() {
    StopRoutines();
    // A stopped routine never reaches the line that clears this, and later changes would wait for
    // it forever.
    _inProcess = false;
    if (!_camera) return;
    SetFov(_defaultFov);

    if (!_virtualCamera.node) _virtualCamera.node = GetEngine().AddRoot("VirtualCamera");
    _virtualCamera.node->SetParent(GetNode().Parent());
    _virtualCamera.node->SetLocalPosition({});
    _virtualCamera.fieldOfView = Quorvane::VirtualCamera{}.fieldOfView;
}

void SceneCamera::SetSinematicBrainState(bool state, bool matchFinished) {
    _rigBrain = state;
    if (matchFinished && PresentationServices::MapMenu())
        _virtualCamera.lookAt = PresentationServices::MapMenu()->ShipSlot();
}

void SceneCamera::SetFovForRigSmoothly(float targetValue, float duration) {
    const auto set = [this](float value) { SetFovForRigInstantly(value); };
    TweenValue(*this, _virtualCamera.fieldOfView, targetValue, duration, set).SetEase(Ease::InCubic);
}

void SceneCamera::SetLocalRigPositionToWorkshopMode(float duration, const Curve& animationCurve) {
    TweenLocalPosition(*_virtualCamera.node, startRigPosition, duration).SetEase(animationCurve);
}

void SceneCamera::OnLateFrame() {
    if (!_rigBrain || !_virtualCamera.node) return;
    GetNode().SetPosition(_virtualCamera.node->Position());
    // The direction depends on where the camera stands, so the position is copied first.
    if (_virtualCamera.lookAt) GetNode().LookAt(_virtualCamera.lookAt->Position());
    SetFov(_virtualCamera.fieldOfView);
}

void CameraFacer::OnFrame() {
    const Node& camera = Boot::SceneCamera().GetNode();
    // Looks the same way as the camera, not at it, so the node stays parallel to the screen
    // wherever it is in view.
    GetNode().LookAt(GetNode().Position() + camera.Forward(), camera.Up());
}

}  // namespace Quorvane
