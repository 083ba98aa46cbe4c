/*
 * Checks that a timed repair pays out by elapsed time, goes on after a hit and stops at full
 * health.
 */
#include <gtest/gtest.h>

#include "battle/ships/PartHealth.h"

using namespace Quorvane;

namespace {

PartHealth Damaged(int health) {
    PartHealth part(1000);
    part.Set(health);
    return part;
}

TEST(PartHealth, ASlowRepairLosesNothingToShortFrames) {
    PartHealth hull = Damaged(500);
    hull.StartRepair(1000, 10'000, 100);
    // Each 4 ms step is worth 0.04 points, so fractions must carry over between calls.
    for (int now = 1000; now <= 6000; now += 4) hull.AdvanceRepair(now);
    EXPECT_EQ(hull.Current(), 550);
    hull.AdvanceRepair(60'000);
    EXPECT_EQ(hull.Current(), 600);
    EXPECT_FALSE(hull.IsRepairing());
}

TEST(PartHealth, AHitDuringARepairLeavesTheRestOfItToCome) {
    PartHealth hull = Damaged(500);
    hull.StartRepair(0, 1000, 100);
    hull.AdvanceRepair(400);
    hull.Set(300);
    // By 400 ms 40 points had come; the other 60 are added to 300.
    hull.AdvanceRepair(1000);
    EXPECT_EQ(hull.Current(), 360);
}

TEST(PartHealth, ARepairEndsAtTheMaximum) {
    PartHealth hull = Damaged(980);
    hull.StartRepair(0, 1000, 100);
    hull.AdvanceRepair(500);
    EXPECT_EQ(hull.Current(), 1000);
    hull.Set(700);
    EXPECT_FALSE(hull.AdvanceRepair(1000));
}

}  // namespace
