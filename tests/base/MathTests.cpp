/*
 * Checks rotations, scalar helpers, curves and random draws against worked values, comparing
 * vectors by distance because float trigonometry is inexact.
 */
#include <gtest/gtest.h>

#include "base/Curve.h"
#include "base/Math.h"
#include "base/Random.h"

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Math, YawIsClockwiseAndPositivePitchLooksDown) {
    ExpectNear(Math::Euler(0, 90, 0) * Math::Forward, Math::Right);
    ExpectNear(Math::Euler(90, 0, 0) * Math::Forward, -Math::Up);
    // Angles come back within one full turn, so -20 reads as 340 and -100 as 260.
    ExpectNear(Math::EulerAngles(Math::Euler(-20, -100, 30)), {340, 260, 30});
    ExpectNear(Math::EulerAngles(Math::LookRotation({1, -1, 0})), {45, 90, 0});
    EXPECT_FLOAT_EQ(Math::SignedAngle(Math::Forward, -Math::Right, Math::Up), -90);
}

TEST(Math, DegenerateInputsHaveDefinedResults) {
    ExpectNear(Math::Normalized(Vec3()), {});
    ExpectNear(Math::LookRotation({}) * Math::Forward, Math::Forward);
    EXPECT_EQ(Math::Angle(Vec3(), Vec3(-1)), 0);
    EXPECT_EQ(Math::InverseLerp(2, 2, 5), 0);
    // The tie goes to the even neighbour, and a value beyond int is clamped.
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(1e30), std::numeric_limits<int>::max());
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is carried from call to call; 120 steps of 1/60 make two seconds.
        value = Math::SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 0.01);
}

TEST(Curve, FollowsItsKeysAndHoldsItsEnds) {
    const auto curve = Curve::Linear({{0, 1}, {2, 5}, {3, 0}});
    // At 0.5 the curve is a quarter of the way from 1 to 5, hence 2; -1 and 9 lie outside the keys
    // and take the end values.
    for (const auto [time, value] : {std::pair{-1.f, 1.f}, {0.5f, 2.f}, {2.5f, 2.5f}, {9.f, 0.f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    }
}

TEST(Random, IntegerDrawsExcludeTheUpperBound) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

}  // namespace
