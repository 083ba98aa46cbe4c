/*
 * Places blocks of land beside a ship, each case in a game of its own, and checks the sideways
 * offset that TutorialStep9 picks for the enemy.
 */
#include <gtest/gtest.h>

#include "core/Layers.h"
#include "platform/physics/Collider.h"
#include "support/BootedGame.h"
#include "tutorial/steps/BattleSteps.h"

namespace Quorvane {
namespace {

// The ship lies at the origin heading north, so her right is +x.
TEST(TheEnemyOfTheFirstBattle, AppearsAbeamOnTheSideWithRoomAndNeverOnTheShip) {
    struct Case {
        const char* name;
        std::vector<float> land;  // The middles of 20 m blocks of land along x.
        Vec3 offset;
    };
    // The offset stops 20 m short of land: a block at 150 begins at 140, which gives 120. A block
    // at 60 leaves 30, so the open left wins; with land at -80 too, 50 on the left still beats 30.
    // At 25 and -25 nothing is left after the margin, and 10 to the right remains.
    const Case cases[] = {
        {"open water", {}, {200, 0, 0}},
        {"land far to the right", {150}, {120, 0, 0}},
        {"land close to the right", {60}, {-200, 0, 0}},
        {"land close on both sides", {60, -80}, {-50, 0, 0}},
        {"land hard by on both sides", {25, -25}, {10, 0, 0}},
    };
    for (const Case& test : cases) {
        BootedGame game;
        Node& ship = game.engine.AddRoot("Ship");
        for (float x : test.land) {
            Node& block = game.engine.AddRoot("Land");
            block.SetLayer(Layers::Ground);
            block.SetPosition({x, 0, 0});
            block.Add<BoxCollider>().size = Vec3(20);
        }
        game.Play(0.05);
        const Vec3 offset = TutorialStep9::GetSpawnOffset(ship);
        EXPECT_NEAR(offset.x, test.offset.x, 0.5f) << test.name;
        EXPECT_NEAR(offset.z, test.offset.z, 0.5f) << test.name;
    }
}

}  // namespace
}  // namespace Quorvane
