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

}  // namespace
