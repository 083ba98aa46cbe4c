/*
 * Sails the ship template in a bare engine, without a battle, and measures speed, turning and
 * wheel against simple formulas. The fixture sets round figures for the ship and starts her; a
 * test then sets gear, sails, wind or rudder, runs until the motion is steady and measures over a
 * few seconds more. Everything runs at 15 and at 60 frames a second with the same expected values.
 */
#include <gtest/gtest.h>

#include "battle/ships/ShipPhysController.h"
#include "battle/ships/ShipTemplates.h"
#include "model/builders/ShipDummy.h"
#include "platform/physics/Rigidbody.h"
#include "support/Frames.h"

using namespace Quorvane;

namespace {

constexpr float TopSpeed = 18;
constexpr float SecondsPerCircle = 24;

/// The real ship template under sail, at the frame rate of the test's parameter.
class PropulsionTest : public testing::TestWithParam<int> {
protected:
    PropulsionTest() {
        RegisterShipTemplates(engine.GetTemplates());
        ship = engine.Instantiate("Ship").Require<ShipPhysController>();
        stats.Mass = 400;
        stats.SpeedReaction = 1.5;
        stats.TurnReaction = 2;
        stats.SpeedAcceleration = 1;
        stats.Sail.MaxSpeed = TopSpeed;
        stats.Handweel.TurnTime = static_cast<int>(SecondsPerCircle * 1000);
        ship->Init(ShipOwner::OwnPlayer, stats, {.UpWindMultiplier = -0.2f, .DownWindMultiplier = 0.3f}, true);
        ship->StartShip();
    }

    void Run(double seconds) { RunFor(engine, seconds, GetParam()); }
    float Yaw() const { return Math::Yaw(ship->GetNode().Forward()); }

    GameEngine engine;
    ShipDummy stats;
    Ref<ShipPhysController> ship;
};

TEST_P(PropulsionTest, GearSailsWindAndBuffSetTheSteadySpeed) {
    // The share of top speed is gear / 3 times the sails. Wind makes it 0.8 from ahead and 1.3
    // from astern; from abeam it is 0.8 + 0.5 * cos 45°, about 1.15, and a buff of 20 adds 0.2. In
    // gear 0 neither wind nor buff moves her.
    const struct {
        int gear;
        float sails;
        Vec3 wind;
        float buff;
        float share;
    } cases[] = {
        {1, 1, {}, 0, 1 / 3.f},          {3, 1, {}, 0, 1},
        {3, 0.3f, {}, 0, 0.3f},          {3, 1, Math::Forward, 0, 1.3f},
        {3, 1, -Math::Forward, 0, 0.8f}, {3, 1, Math::Right, 20, 0.8f + 0.5f * std::cos(Math::Pi / 4) + 0.2f},
        {0, 1, Math::Forward, 20, 0},
    };
    for (const auto& test : cases) {
        ship->SetSpeedIndex(test.gear);
        ship->SetSailConditionRatio(test.sails);
        ship->SetWindDirection(test.wind);
        ship->SetSpeedBuff(test.buff);
        Run(12);
        const Vec3 before = ship->GetNode().Position();
        Run(2);
        EXPECT_NEAR(glm::distance(before, ship->GetNode().Position()) / 2, test.share * TopSpeed, 0.02f) << test.share;
    }
}

TEST_P(PropulsionTest, SheTurnsAsFastAsSheSails) {
    ship->SetSteer(1);
    Run(3);
    // Rudder alone does not turn a ship that makes no way.
    EXPECT_EQ(Yaw(), 0);

    for (const auto& [gear, rudder] : {std::pair(3, 1.f), {1, 1.f}, {3, -0.5f}}) {
        ship->SetSpeedIndex(gear);
        ship->SetSteer(rudder);
        Run(15);
        const float before = Yaw();
        Run(4);
        // A full circle in 24 seconds is 15 degrees a second: gear 1 gives 5, and half rudder to
        // port -7.5.
        const float expected = 360 / SecondsPerCircle * rudder * static_cast<float>(gear) / 3;
        // Turning costs her a little speed.
        EXPECT_NEAR(Math::DeltaAngle(before, Yaw()) / 4, expected, std::abs(expected) * 0.025f);
    }
}

TEST_P(PropulsionTest, TheWheelReturnsTwiceAsFastAsItTurnsOut) {
    ship->SetSteer(1);
    // With a TurnReaction of 2 seconds, 1.6 give 0.8. The way back takes off 0.4 in 0.4 seconds.
    // Both spans are whole frames at either rate.
    Run(1.6);
    EXPECT_NEAR(ship->CurrentSteering(), 0.8f, 1e-3);
    ship->SetSteer(0);
    Run(0.4);
    EXPECT_NEAR(ship->CurrentSteering(), 0.4f, 1e-3);
}

TEST_P(PropulsionTest, AStoppedShipFeelsNoForce) {
    ship->SetSpeedIndex(3);
    Run(5);
    ship->FullStop();
    Run(5);
    EXPECT_EQ(ship->CurrentSpeed(), 0);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, PropulsionTest, testing::Values(15, 60), testing::PrintToStringParamName());

}  // namespace
