#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

using namespace Platform;

namespace {

class InputTest : public testing::Test {
protected:
    void Frame() { engine.RunFrame(1 / 60.0); }

    Engine engine;
    Input& input = engine.Get<Input>();
};

TEST_F(InputTest, AQuickDragIsSeenBeginningWhereItBeganAndThenEnding) {
    input.InjectMouseMove({10, 20});
    input.InjectMouseButton(MouseButton::Left, true);
    input.InjectMouseMove({40, 25});
    input.InjectMouseButton(MouseButton::Left, false);

    Frame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].Position, Vec2(10, 20));
    Frame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].Delta, Vec2(30, 5));
    Frame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, FingersMoveIndependently) {
    input.InjectTouch(1, {0, 0}, TouchPhase::Began);
    input.InjectTouch(2, {50, 0}, TouchPhase::Began);
    Frame();
    input.InjectTouch(2, {60, 0}, TouchPhase::Moved);
    Frame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[1].Phase, TouchPhase::Moved);
}

TEST_F(InputTest, AKeyTapGoesDownForOneFrameAndDrivesItsVirtualButton) {
    input.BindKey(Key::Space, "Fire");
    input.InjectKey(KeyFromName("space").value(), true);
    input.InjectKey(Key::Space, false);

    Frame();
    EXPECT_TRUE(input.WasKeyPressed(Key::Space) && input.IsKeyHeld(Key::Space));
    EXPECT_TRUE(input.WasButtonPressed("Fire"));
    Frame();
    EXPECT_TRUE(input.WasKeyReleased(Key::Space) && input.WasButtonReleased("Fire"));
    EXPECT_FALSE(input.WasKeyPressed(Key::Space) || input.WasButtonPressed("Fire"));
}

TEST_F(InputTest, AHeldKeyRepeatsForTypingOnly) {
    input.InjectKey(Key::Backspace, true);
    Frame();
    input.InjectKey(Key::Backspace, true);
    input.InjectText("é");
    Frame();
    EXPECT_TRUE(input.WasKeyTyped(Key::Backspace));
    EXPECT_FALSE(input.WasKeyPressed(Key::Backspace));
    EXPECT_EQ(input.TypedText(), "é");
    Frame();
    EXPECT_EQ(input.TypedText(), "");
}

TEST(Input, LosingTheFocusLetsGoOfWhatIsHeldUntilItIsPressedAnew) {
    // The focus may go in the very frame of the press: the release then waits for the next frame, as a key-up would.
    for (const bool lostWithThePress : {false, true}) {
        SCOPED_TRACE(lostWithThePress ? "lost in the frame of the press" : "lost a frame after the press");
        Engine engine;
        auto& input = engine.Get<Input>();
        const auto frame = [&engine] { engine.RunFrame(1 / 60.0); };
        input.BindKey(Key::D, "Starboard");
        input.InjectKey(Key::D, true);
        input.InjectMouseButton(MouseButton::Left, true);
        if (!lostWithThePress) frame();
        input.InjectFocusLost();
        frame();
        if (lostWithThePress) {
            EXPECT_TRUE(input.WasKeyPressed(Key::D) && input.IsMouseHeld(MouseButton::Left));
            frame();
        }

        EXPECT_TRUE(input.WasKeyReleased(Key::D) && input.WasButtonReleased("Starboard"));
        EXPECT_FALSE(input.IsKeyHeld(Key::D) || input.IsButtonHeld("Starboard") ||
                     input.IsMouseHeld(MouseButton::Left));
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Ended);
        // The key's own release, should the desktop send it late, lets nothing go a second time.
        input.InjectKey(Key::D, false);
        frame();
        EXPECT_FALSE(input.WasKeyReleased(Key::D) || input.WasButtonReleased("Starboard") || input.IsKeyHeld(Key::D));
        EXPECT_TRUE(input.Touches().empty());

        input.InjectKey(Key::D, true);
        frame();
        EXPECT_TRUE(input.WasKeyPressed(Key::D) && input.IsKeyHeld(Key::D) && input.WasButtonPressed("Starboard"));
    }
}

}  // namespace
