/*
 * Turns arrow keys and drags into the two camera axes once a frame, and holds two helpers that
 * move a value or a rotation a step toward its goal.
 */
#include "presentation/cameras/CameraAxes.h"

#include "core/CoreServices.h"
#include "core/settings/Settings.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widgets.h"
#include "presentation/cameras/CameraScreen.h"

namespace Quorvane {
namespace {

// At the default sensitivity: half a turn for a drag of the window's height, and a turn in three seconds by key.
constexpr float UnitsPerWindowHeight = 800;
constexpr Vec2 KeyUnitsPerSecond{520, 160};

float KeyAxis(const Input& input, Key negative, Key positive) {
    // Both keys held cancel out to 0.
    return static_cast<float>(input.IsKeyHeld(positive) - input.IsKeyHeld(negative));
}

}  // namespace

void CameraAxes::OnBeforeFrame() {
    const auto* ui = CoreServices::Find<ICameraScreen>();
    // Without a camera screen the axes are not written at all, rather than set to zero.
    if (!ui) return;
    auto& input = GetEngine().Get<Input>();
    auto& widgets = GetEngine().Get<Widgets>();

    Vec2 axes{KeyAxis(input, Key::Left, Key::Right), KeyAxis(input, Key::Down, Key::Up)};
    axes *= KeyUnitsPerSecond * GetEngine().Time().delta;
    if (ui->NotUIHeld() && !input.Touches().empty()) {
        // A drag is already a distance per frame, so unlike the keys it is not scaled by time.
        // Dividing by the height makes windows of different sizes agree: 270 pixels of 1080 give
        // 200 units.
        axes += input.Touches().back().Delta * UnitsPerWindowHeight / widgets.ScreenSize().y;
    }
    input.SetAxis("CamX", axes.x);
    input.SetAxis("CamY", axes.y);
}

float FollowCamButtons(float value, float down, float up) {
    const auto& input = Host().Get<Input>();
    // From 0.1 at sensitivity 0 to 0.8 at 1. Down is tested first and wins if both are held.
    const float step = (Math::Clamp01(Settings::Inst().Sensitivity.Float()) * 0.35f + 0.05f) * 2;
    if (input.IsKeyHeld(Key::Slash) || input.IsButtonHeld("CamDown")) return Math::MoveTowards(value, down, step);
    if (input.IsKeyHeld(Key::Apostrophe) || input.IsButtonHeld("CamUp")) return Math::MoveTowards(value, up, step);
    return value;
}

void TurnSmoothly(Node& node, Quat target, float rate) {
    // Covers a share of the angle that is left, so the turn slows as it nears the target: rate 5
    // over 0.02 seconds covers a tenth.
    node.SetLocalRotation(Math::Slerp(node.LocalRotation(), target, rate * node.GetEngine().Time().delta));
}

}  // namespace Quorvane
