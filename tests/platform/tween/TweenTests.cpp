/*
 * Steps an engine for a given number of seconds, then reads the node that tweens, sequences and an
 * animator act on. The fixture gives each of its tests a new engine and one root node. Callbacks
 * write into locals of the test, so that completions can be counted and positions recorded in the
 * order they happened. The easing curves are checked without an engine.
 */
#include <gtest/gtest.h>

#include "platform/tween/Animator.h"
#include "platform/tween/Tween.h"
#include "support/Frames.h"

using namespace Platform;

namespace {

struct Animation : testing::Test {
    Engine engine;
    Node& node = engine.AddRoot("Thing");
};

TEST(Easing, FollowsTheStandardCurves) {
    // InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125. OutBack at 2 must give 1: progress beyond the
    // end counts as the end.
    const std::tuple<Ease, float, float> cases[] = {{Ease::Linear, 0.3f, 0.3f},
                                                    {Ease::InQuad, 0.5f, 0.25f},
                                                    {Ease::OutCubic, 0.5f, 0.875f},
                                                    {Ease::InOutQuart, 0.25f, 0.03125f},
                                                    {Ease::InOutQuart, 0.75f, 0.96875f},
                                                    {Ease::OutBounce, 6.0f / 11, 0.75f},
                                                    {Ease::OutBack, 2, 1}};
    for (const auto& [ease, progress, expected] : cases) EXPECT_NEAR(Eased(ease, progress), expected, 1e-5);
}

TEST_F(Animation, ADelayedTweenStartsFromTheValueOfThatMomentAndCompletesOnce) {
    int completions = 0;
    TweenLocalPosition(node, {20, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
    // Moved during the delay, so the tween must run from 10: after 1 second it is halfway, at 10 +
    // (20 - 10) * 0.5 = 15.
    node.SetLocalPosition({10, 0, 0});
    RunFor(engine, 1);
    EXPECT_NEAR(node.LocalPosition().x, 15, 0.01);
    RunFor(engine, 2);
    EXPECT_EQ(node.LocalPosition().x, 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, TweensEndWithTheirOwnerOrWhenKilledAndNeverComplete) {
    int completions = 0;
    Node& other = engine.AddRoot("Other");
    TweenScale(other, Vec3(2), 1).OnComplete([&] { ++completions; });
    Tween(node.Add<Timeline>(), 1, nullptr).OnComplete([&] { ++completions; });
    other.Destroy();
    // Reaches the tween owned by the node's component too.
    KillTweens(node);
    RunFor(engine, 2);
    EXPECT_EQ(completions, 0);
}

TEST_F(Animation, ASequenceRunsItsStepsInOrderEvenWithinOneFrame) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(node.LocalPosition().x); };
    Sequence sequence(node);
    sequence.Append(TweenLocalPosition(node, {5, 0, 0}, 0.001f)).AppendCallback(note).AppendInterval(1);
    // The joined scaling lasts until about 3 seconds, so the second callback has to wait for it
    // although the move ends at about 2.
    sequence.Append(TweenLocalPosition(node, {9, 0, 0}, 1)).Join(TweenScale(node, Vec3(2), 2)).AppendCallback(note);
    RunFor(engine, 2.5);
    EXPECT_EQ(seen, std::vector<float>{5});
    RunFor(engine, 1);
    EXPECT_EQ(seen, (std::vector<float>{5, 9}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Animation, AnAnimatorFollowsTriggersAndFiresEachEventOncePerPass) {
    int fired = 0;
    auto& animator = node.Add<Animator>();
    animator.AddState("Idle", {});
    animator.AddState("Open", {.seconds = 1, .events = {{0, [&] { ++fired; }}, {1, [&] { fired += 10; }}}});
    animator.AddState("Spin", {.seconds = 0.05f, .loop = true, .events = {{0.02f, [&] { ++fired; }}}});
    animator.AddTransition({.to = "Open", .trigger = "Go"});
    animator.AddTransition({.from = "Open", .to = "Idle", .atEnd = true});
    animator.AddTransition({.to = "Spin", .when = [](const Animator& self) { return self.GetBool("On"); }});

    animator.SetTrigger("Go");
    RunFor(engine, 0.5);
    EXPECT_EQ(animator.State(), "Open");
    RunFor(engine, 1);
    EXPECT_EQ(animator.State(), "Idle");
    // 1 from the event at the start of Open and 10 from the one at its end, which must fire
    // although the state is left there.
    EXPECT_EQ(std::exchange(fired, 0), 11);

    animator.SetBool("On", true);
    RunFor(engine, 1, 10);
    // One second holds 20 passes of 0.05 seconds.
    EXPECT_EQ(fired, 20);
}

}  // namespace
