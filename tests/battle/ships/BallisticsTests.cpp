/*
 * Checks the arithmetic behind a cannon shot without launching a game: the ball's path over time,
 * the aim point for a moving target, the argument list that carries a shot, and the gun data
 * parsed from an anchor's name. The tests share no state and can run in any order. Where a table
 * drives a test, each row is one input with the result expected for it.
 */
#include <gtest/gtest.h>

#include "battle/ships/BallFlight.h"
#include "battle/ships/ShotMessage.h"
#include "battle/ships/weapons/GunInfo.h"
#include "battle/ships/weapons/LeadPrediction.h"

using namespace Quorvane;

namespace {

TEST(BallFlight, TouchesTheSeaAtItsMaximumDistance) {
    const struct {
        CannonballType type;
        float muzzleHeight;
        float apex;
    } cases[] = {{CannonballType::Normal, 5, 5}, {CannonballType::Chain, 5, 15.6f}, {CannonballType::Chain, 30, 30}};
    for (const auto& [type, muzzleHeight, apex] : cases) {
        // Speed 100 over a maximum distance of 300 brings the ball down at 3 s, its centre one
        // radius above the sea, although the aim point is only 100 away.
        const BallFlight flight(type, {10, muzzleHeight, 0}, {10, 0, 100}, 300, 100);
        EXPECT_LT(glm::distance(flight.PositionAt(3), Vec3(10, BallFlight::Radius(type), 300)), 1e-3);
        float highest = 0;
        // Sampling starts at the muzzle, so a ball that never climbs reports its muzzle height, as
        // the chain shot from 30 does; the one from 5 rises to 15.6.
        for (float time = 0; time < 3; time += 0.01f) highest = std::max(highest, flight.PositionAt(time).y);
        EXPECT_NEAR(highest, apex, 0.01f);
        EXPECT_FLOAT_EQ(flight.MaxTime(), 2);
    }
}

TEST(LeadPrediction, FindsTheFirstMeetingOrElseTimeZero) {
    const struct {
        float shotSpeed;
        Vec3 velocity;
        float time;
    } cases[] = {
        {20, {0, 0, 5}, 5.164f},  // Crossing.
        {20, {-20, 0, 0}, 2.5f},  // Closing as fast as the shot.
        {20, {-30, 0, 0}, 2},     // Closing faster: they would meet again at 10 s.
        {20, {0, 0, 0.03f}, 0},   // All but still.
        {20, {30, 0, 0}, 0},      // Outrunning it.
        {20, {0, 0, 20}, 0},      // Crossing as fast as the shot.
        {0, {0, 0, 5}, 0},
    };
    // The target starts 100 away. Crossing at 5, it is met when 400t² = 100² + 25t², so t = 100 /
    // √375 = 5.164; crossing at 20, the squares cancel and no time fits, hence 0.
    for (const auto& [shotSpeed, velocity, time] : cases) {
        EXPECT_NEAR(LeadPrediction::FirstOrderInterceptTime(shotSpeed, {100, 0, 0}, velocity), time, 1e-3);
    }
    // The gap is 100 again, so the aim point leads by 5 × 5.164 = 25.82 along z.
    EXPECT_NEAR(LeadPrediction::FirstOrderIntercept({50, 0, 0}, {}, 20, {150, 0, 0}, {0, 0, 5}).z, 25.82f, 0.01f);
}

TEST(ShotMessage, ReadsOnlyWhatAGunCouldHaveFired) {
    const PropertyList sound = ShotMessage{{1, 1, 1}, {1, 4, 1}, {200, 1, 1}, 200, CannonballType::Chain, 3}.Write();
    EXPECT_EQ(ShotMessage::Read(sound).value().Write(), sound);
    EXPECT_FALSE(ShotMessage::Read({sound.begin(), sound.end() - 1}));

    // The type is a byte, and a 32-bit number in its place is no shot.
    const std::pair<size_t, PropertyValue> faults[] = {
        {0, Vec3(NAN)},       {2, Vec3(1e30f)},     {1, 7}, {3, 0},  {3, 70'000}, {3, 200.f},
        {4, std::uint8_t{0}}, {4, std::uint8_t{5}}, {4, 3}, {5, -1},
    };
    for (const auto& [index, value] : faults) {
        // A fresh copy keeps it to one fault per message, so a rejection can be pinned on that
        // argument.
        PropertyList arguments = sound;
        arguments[index] = value;
        EXPECT_FALSE(ShotMessage::Read(arguments)) << index;
    }
}

TEST(GunInfo, IsReadFromTheAnchorsName) {
    const GunInfo info = GunInfoTools::ParseGunInfo("gun_3_caliber_24_Left_heavy");
    // Names count guns from 1, the index from 0.
    EXPECT_EQ(info.index, 2);
    EXPECT_EQ(info.sector, Broadside::Left);
    EXPECT_EQ(GunInfoTools::TemplateName(info), "Gun_caliber_24_heavy");
    EXPECT_EQ(GunInfoTools::TemplateName(GunInfoTools::ParseGunInfo("a_1_b_8_front_SMALL_barrel")),
              "Gun_caliber_8_small_barrel");

    // Each name spoils one part: size missing, index or calibre not a number, then side, size or
    // ending unknown.
    for (const char* name : {"a_3_b_24_left", "a_x_b_24_left_heavy", "a_3_b_x_left_heavy", "a_3_b_24_maxside_heavy",
                             "a_3_b_24_left_huge", "a_3_b_24_left_heavy_keg"}) {
        EXPECT_THROW(GunInfoTools::ParseGunInfo(name), std::invalid_argument) << name;
    }
}

}  // namespace
