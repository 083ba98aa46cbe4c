#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "presentation/cameras/OrbitCameras.h"
#include "support/BootedGame.h"

using namespace Quorvane;

namespace {

struct OrbitCameras : testing::Test, BootedGame {
    Platform::Input& input = engine.Get<Platform::Input>();
};

// Alt and the middle button orbit the viewing camera: a pitch above the horizon is not taken for one far below it.
TEST_F(OrbitCameras, TheViewingCameraLooksUpAsFarAsItIsTurnedUp) {
    Node& camera = engine.AddRoot("Camera", [](Node& root) { root.Add<CameraControll>(); });
    input.InjectMouseMove({640, 360});
    Play(0.1);
    input.InjectKey(Platform::Key::LeftAlt, true);
    input.InjectMouseButton(Platform::MouseButton::Middle, true);
    Play(0.1);
    const struct {
        float mouseUp;
        bool looksUp;
    } cases[] = {{25, true}, {-50, false}};
    for (const auto& [mouseUp, looksUp] : cases) {
        input.InjectMouseMove(input.MousePosition() + Vec2(0, mouseUp));
        Play(3);
        const float pitch = Math::Angle(camera.Forward(), Math::Up) - 90;
        EXPECT_NEAR(std::abs(pitch), 10, 1) << mouseUp;
        EXPECT_EQ(pitch < 0, looksUp) << mouseUp;
    }
}

// The orbiter yaws in the world: under a turned parent it keeps the heading it had when it started.
TEST_F(OrbitCameras, AnOrbiterUnderATurnedParentKeepsItsHeading) {
    Node& parent = engine.AddRoot("Parent");
    parent.SetEulerAngles({0, 90, 0});
    Node& root = parent.AddChild("Orbiter");
    auto& orbiter = root.Add<Orbiter>();
    orbiter.pivot = root.AddChild("Pivot");
    orbiter.camSlot = orbiter.pivot->AddChild("Slot");
    orbiter.SetIgnoreColliders(true);
    orbiter.Go();
    Play(1);
    EXPECT_NEAR(root.EulerAngles().y, 90, 0.5);
    EXPECT_NEAR(orbiter.camSlot->Position().x, -orbiter.slotOffset * std::cos(glm::radians(20.0f)), 0.05);
}

}  // namespace
