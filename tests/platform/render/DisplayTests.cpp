#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/scene/Engine.h"

using namespace Platform;
using namespace std::chrono_literals;

namespace {

/// Counts what the game does each frame, drawn or not.
struct Pulse : Component {
    int frames = 0;
    int steps = 0;

private:
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++steps; }
};

TEST(MinimizedWindow, DrawsNothingAndKeepsTheFramesPaceWhileTheGameRunsOn) {
    // A real window, on the driver that needs no desktop, so that there is a swap to leave out.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine engine;
    auto& display = engine.Emplace<Display>(DisplayOptions{.width = 160, .height = 80, .offscreen = false});
    engine.AddRoot("Camera").Add<Camera>();
    const Pulse& pulse = engine.AddRoot("Pulse").Add<Pulse>();
    int drawn = 0;
    const Subscription drawing = display.DrawOverlay.Subscribe([&drawn] { ++drawn; });
    const auto run = [&engine](int frames) {
        for (int i = 0; i < frames; ++i) engine.RunFrame(1 / 60.0, true);
    };

    run(3);
    ASSERT_EQ(drawn, 3);
    engine.Get<Device>().SetMinimized(true);
    const int stepsBefore = pulse.steps;
    const auto start = std::chrono::steady_clock::now();
    run(30);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(pulse.frames, 33);
    EXPECT_GE(pulse.steps - stepsBefore, 24);  // Half a second of game time, in steps of 0.02 s.
    // There is no swap to wait for, and each frame still takes its time (the pace is 16 ms a frame at the least).
    EXPECT_GE(took, 29 * 16ms);

    engine.Get<Device>().SetMinimized(false);
    run(2);
    EXPECT_EQ(drawn, 5);
}

}  // namespace
