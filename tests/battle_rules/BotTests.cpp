/*
 * Runs matches on the battle rules and checks how the teams are filled and how bots are chosen,
 * tuned and brought back. The test battle is driven to a game state with some number of human
 * players, and the bots take the places left in the mode. In these matches odd ids make up team B,
 * where player 1 is, and even ids team A, so bot 2 is the first enemy.
 */
#include <gmock/gmock.h>

#include "support/TestBattle.h"

namespace Moravel::Plugin {
namespace {

using namespace BattleFixtures;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using enum ShipCategory;

// Reads one value from every member of a team, in the order of the ids that Members gives. Through
// invoke the reader can be a lambda, a function or a member pointer; the decayed type makes the
// results copies.
template <class Read>
auto OfTeam(TestBattle& battle, Team team, Read read) {
    std::vector<std::decay_t<std::invoke_result_t<Read, PlayerEntity&>>> values;
    for (const int id : battle.Members(team)) values.push_back(std::invoke(read, battle.Entity(id)));
    return values;
}

ShipCategory CategoryOf(const PlayerEntity& entity) {
    return entity.Ship->Category;
}

TEST(Matchmaking, GivesBothTeamsTheSameFleet) {
    TestBattle battle(MakeSettings(10));
    battle.Reach(GameState::Spawning, 1);
    EXPECT_THAT(battle.Members(Team::TeamA), ElementsAre(2, 4, 6, 8, 10));
    for (const Team team : {Team::TeamA, Team::TeamB}) {
        EXPECT_THAT(OfTeam(battle, team, CategoryOf), ElementsAre(Medium, Heavy, Light, Light, Medium));
        EXPECT_THAT(OfTeam(battle, team, &PlayerEntity::Index), UnorderedElementsAre(0, 1, 2, 3, 4));
    }
}

TEST(Matchmaking, AddsNoBotsToAModeWithout) {
    BattleSettingsResponse settings = MakeSettings(10);
    settings.Mode.Bots = false;
    TestBattle battle(settings);
    battle.Reach(GameState::Spawning, 3);
    EXPECT_THAT(battle.Members(Team::TeamA), ElementsAre(2));
    EXPECT_THAT(battle.Members(Team::TeamB), ElementsAre(1, 3));
}

TEST(Matchmaking, GoesOnAfterAnError) {
    TestBattle battle(MakeSettings(4));
    // A single ship of the Tutorial category makes the matching fail. The error is logged and the
    // battle must still reach the playing state.
    battle.input = [] { return BattleInput{.Ships = {MakeShip(11, Tutorial)}, .AvailableSpawns = 1}; };
    battle.Reach(GameState::Playing, 1);
    EXPECT_THAT(battle.log, Contains(HasSubstr("Error during matching - ")));
    EXPECT_EQ(battle.State(), GameState::Playing);
}

TEST(Bots, FallBackOnTheFirstCategoryInThePool) {
    BattleSettingsResponse settings = MakeSettings(2);
    // The pool loses its Medium ship and starts with the Heavy one, which then stands in for the
    // missing category.
    settings.Fleet = {settings.Fleet[2], settings.Fleet[0]};
    TestBattle battle(settings);
    battle.Reach(GameState::Spawning, 1);
    EXPECT_EQ(CategoryOf(battle.Entity(2)), Heavy);
    EXPECT_THAT(battle.log, Contains("Bot templates doesn't contains ships for category Medium"));
}

TEST(Bots, AreTunedBySideAndComeBackAsTheRulesSay) {
    BattleSettingsResponse settings = MakeSettings(10);
    // One enemy bot may return three times and two others once. Only Light and Medium ships
    // qualify, so in the order Medium, Heavy, Light, Light, Medium the counts are 3, 0, 1, 1, 0.
    settings.BattleBotSettings = {
        .enemiesParameters = {BotShipParameters{0.75, 2}, {{.respawnAmount = 3, .playersAmount = 1}, {1, 2}}},
        .respawnAbilityRule = {{Light, Medium}},
        .respawnCategoryRules = {{Medium, Heavy, 0}}};
    TestBattle battle(settings);
    battle.Reach(GameState::Playing, 1);

    const auto respawns = [](PlayerEntity& entity) { return dynamic_cast<BotEntity&>(entity).respawns; };
    EXPECT_THAT(OfTeam(battle, Team::TeamA, respawns), ElementsAre(3, 0, 1, 1, 0));
    EXPECT_EQ(battle.Entity(3).Ship->Hull.Health, 300) << "a friend";

    battle.Sink(1, 2);
    const ShipEntity& reborn = *battle.Sent<SpawnEvent>().back().Data;
    // The Medium bot returns as Heavy, since that is its one rule, even at weight 0. The tuning
    // applies to the new ship too: 300 * 0.75 is 225.
    EXPECT_EQ(std::tuple(reborn.Category, reborn.Hull.Health, reborn.Main.Damage), std::tuple(Heavy, 225, 200));
    EXPECT_TRUE(battle.Entity(2).IsAlive);
    EXPECT_EQ(respawns(battle.Entity(2)), 2);
}

TEST(Bots, DrawTheirNextCategoryByWeight) {
    Random random(7);
    BotSettingsController rules(
        {.respawnCategoryRules = {{Light, Medium, 1}, {Light, Heavy, 3}, {Heavy, Medium, 0}, {Heavy, Light, 0}}},
        random);
    int heavy = 0;
    for (int draw = 0; draw < 4000; ++draw) heavy += rules.GetNextShipCategory(Light) == Heavy;
    // Weights 1 and 3 give Heavy three draws in four. Where all weights are 0 the first rule
    // listed wins, and a category without a rule gives Light.
    EXPECT_NEAR(heavy, 3000, 100);
    EXPECT_EQ(rules.GetNextShipCategory(Heavy), Medium);
    EXPECT_EQ(rules.GetNextShipCategory(Medium), Light);
}

}  // namespace
}  // namespace Moravel::Plugin
