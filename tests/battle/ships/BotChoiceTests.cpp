/*
 * Pins down the choices a bot makes: its name, the side it fires from, the enemy it prefers and
 * the waypoint it sails to. Fixed choices are compared exactly, while the waypoint, partly left to
 * chance, is counted over many draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Strings.h"
#include "battle/ships/bots/Bot.h"
#include "battle/ships/bots/BotNameGen.h"
#include "battle/ships/bots/BotWaypoints.h"
#include "platform/widgets/Fonts.h"

using namespace Quorvane;

namespace {

TEST(BotNameGen, GivesOutEachNameOnceAndTheFontsCanDrawThemAll) {
    GameEngine engine;
    BotNameGen generator;
    std::set<std::string> names;
    // The set drops repeats, so 375 entries after 375 draws mean that no name came twice; the draw
    // after them must throw.
    for (int i = 0; i < 375; ++i) names.insert(generator.RandomName());
    EXPECT_EQ(names.size(), 375u);
    EXPECT_THROW(generator.RandomName(), std::out_of_range);
    for (const std::string& name : names) {
        EXPECT_TRUE(Strings::Length(name) >= 3 && Strings::Length(name) <= 22 && Strings::Trim(name) == name) << name;
        for (const char32_t letter : Strings::Decode(name))
            EXPECT_NE(engine.Get<Fonts>().GlyphOf(letter, true).index, 0u) << name;
    }
}

TEST(Bot, FiresOnlyAbeamOrAlongTheKeel) {
    const auto bandAt = [](float starboard, float ahead) {
        // With starboard as the first argument of atan2, 0 degrees is dead ahead and positive
        // angles lie to starboard.
        return Bot::FiringBand(
            {.Dist = std::hypot(starboard, ahead), .Angle = std::atan2(starboard, ahead) * Math::Rad2Deg});
    };
    EXPECT_EQ(bandAt(200, 24), Broadside::Right);
    EXPECT_EQ(bandAt(-200, -24), Broadside::Left);
    // Close ahead, the broadside wins over the bow, and an enemy with no sideways offset counts as
    // being to port.
    EXPECT_EQ(bandAt(0, 20), Broadside::Left);
    EXPECT_EQ(bandAt(10, 30), Broadside::Front);
    EXPECT_EQ(bandAt(-13, -200), Broadside::Back);
    EXPECT_EQ(bandAt(20, 30), std::nullopt);
}

TEST(BotWaypoints, PreferTheEnemyAheadUnlessTheOneAsternIsMuchNearer) {
    const struct {
        float ahead, astern, preferred;
    } cases[] = {{100, 150, 100}, {190, 50, 190}, {300, 140, 140}, {300, 160, 300}, {360, 350, 350}};
    // Astern wins at 140 against 300, a gap of 160, but not at 160 against 300 or 50 against 190,
    // gaps of 140. At 360 the enemy ahead is past the 350 passed in, so the one astern wins by
    // only 10.
    for (const auto& [ahead, astern, preferred] : cases) {
        BotEnemies enemies;
        enemies.ClosestEnemyInFront = {.Dist = ahead};
        enemies.ClosestEnemyBehind = {.Dist = astern};
        EXPECT_EQ(BotWaypoints::GetTarget(enemies, 350)->Dist, preferred);
    }
}

TEST(BotWaypoints, MostlyLeadAFairSailTowardTheEnemy) {
    const GameEngine engine({.seed = 1});
    const BotWaypoints waypoints({{0, 0, 100}, {0, 0, 150}, {0, 0, 400}, {0, 0, 600}, {0, 0, 700}}, {0, 0, -5});
    const struct {
        std::optional<float> enemy;
        float current, chosen;
    } cases[] = {{390, 0, 400}, {390, 400, 600}, {90, 0, 150}, {900, 0, 600}, {std::nullopt, 0, -5}};
    // From the origin, 400 lies nearest the enemy at 390; once it is the current waypoint, 600 is
    // next nearest. The points at 100 and 700 are passed over even when nearest the enemy.
    for (const auto& [enemy, current, chosen] : cases) {
        const auto enemyPosition = enemy ? std::optional(Vec3(0, 0, *enemy)) : std::nullopt;
        int times = 0;
        for (int i = 0; i < 1000; ++i)
            times += waypoints.ChooseNewWaypoint({}, {0, 0, current}, enemyPosition).z == chosen;
        // About 18 draws in 100 go elsewhere; chance alone spreads the count by about 12, so 60
        // leaves ample room.
        EXPECT_NEAR(times, 820, 60) << chosen;
    }
}

}  // namespace
