/*
 * Sends client messages to the battle rules and checks damage, reloading, repairs, ramming and who
 * may act for whom. The battle is first brought into play and its events cleared, so a test sees
 * only what its own messages cause. A message carries its sender apart from the ship it speaks of,
 * and many tests turn on that difference. Accepted actions show as events, health and statistics;
 * for a refused one the tests mostly expect no event at all.
 */
#include <gmock/gmock.h>

#include "support/TestBattle.h"

namespace Moravel::Plugin {
namespace {

using namespace BattleFixtures;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Code = GameplayEvent;

/// Players 1 and 3 against player 2 and bot 4. Player 1's client acts for the bot.
class Combat : public testing::Test {
protected:
    Combat() {
        battle.Reach(GameState::Playing, 3);
        battle.events.clear();
    }

    // Health depends on the time, as a repair under way adds to it, so it is read at the battle's
    // present moment.
    int Hull(int id) { return battle.Entity(id).GetHullHealth(battle.rules.World().Now()); }
    // The cast throws for a bot, so this is for human players only.
    ActorEntity& Human(int id) { return dynamic_cast<ActorEntity&>(battle.Entity(id)); }

    // The shot has to come first: a hit counts only against a shot already reported.
    void Fire(int sender, int shooter, int target, CannonballType ammo = CannonballType::Normal) {
        battle.Receive(sender, Shot(shooter, ammo));
        battle.Receive(sender, Hit(shooter, target, ammo));
    }

    TestBattle battle{MakeSettings(4)};
};

TEST_F(Combat, AHitDamagesBothPartsByDistance) {
    battle.Receive(1, Shot(1));
    battle.Receive(1, Hit(1, 2, CannonballType::Normal, 200));
    const auto health = battle.Sent<HealthEvent>();
    ASSERT_THAT(health, SizeIs(2));
    // A full hit costs 100 of the hull and 50 of the sails. At this distance seven tenths are
    // left, 70 and 35, which together make the damage of 105.
    EXPECT_EQ(std::pair(health[0].Part, health[0].Health), std::pair(PartType::Sail, 165));
    EXPECT_EQ(std::pair(health[1].Part, health[1].Health), std::pair(PartType::Hull, 230));
    EXPECT_EQ(battle.Sent<StatsEvent>().at(0).Damage, 105);
}

TEST_F(Combat, AHitNeedsAShotOfItsOwnStillInTheAir) {
    // Four hits that must not count: one without a shot, one whose shot was used up on an ally,
    // one with other ammunition than was fired, and one that comes three seconds late.
    battle.Receive(1, Hit(1, 2));
    Fire(1, 1, 3);  // Spent on an ally.
    battle.Receive(1, Hit(1, 2));
    battle.Receive(1, Shot(1));
    battle.Receive(1, Hit(1, 2, CannonballType::Support));
    battle.Pass(3);
    battle.Receive(1, Hit(1, 2));
    EXPECT_THAT(battle.events, IsEmpty());
}

TEST_F(Combat, GunsReloadAndARefusedBombIsSpent) {
    PlayerEntity& player = battle.Entity(1);
    const auto shoot = [&](CannonballType ammo, int now) {
        return player.Shoot(Enums::Broadside::Right, ammo, now, now + 1);
    };
    EXPECT_TRUE(shoot(CannonballType::Normal, 1000));
    EXPECT_TRUE(shoot(CannonballType::Bomb, 1000));
    // Five seconds after the first bomb the guns are not yet loaded, but the refused bomb is used
    // up all the same. A millisecond later a normal volley is possible and a bomb is not, as none
    // is left.
    EXPECT_FALSE(shoot(CannonballType::Bomb, 6000));
    EXPECT_FALSE(shoot(CannonballType::Bomb, 6001));
    EXPECT_EQ(Human(1).Ammo->Bomb, 0);
    EXPECT_TRUE(shoot(CannonballType::Normal, 6001));

    EXPECT_TRUE(shoot(CannonballType::Support, 1000));
    // Support guns reload in 1000 ms, and here the exact moment is enough.
    EXPECT_FALSE(shoot(CannonballType::Support, 1999));
    EXPECT_TRUE(shoot(CannonballType::Support, 2000));
}

TEST_F(Combat, OnlyTheMasterActsForBotsAndNobodyForOtherPlayers) {
    Fire(1, 4, 3);
    EXPECT_EQ(battle.Entity(4).Statistics->Damage, 150);
    // Player 1 claims to fire for player 3. The shot is credited to the sender, not to the ship
    // named.
    Fire(1, 3, 2);
    EXPECT_EQ(battle.Entity(3).Statistics->Damage, 0);
    EXPECT_EQ(battle.Entity(1).Statistics->Damage, 150);

    battle.events.clear();
    Fire(2, 4, 3);
    battle.Receive(2, From(4, Use(ConsumeType::Plank)));
    EXPECT_THAT(battle.events, IsEmpty());
    battle.master = 2;
    Fire(2, 4, 1);
    EXPECT_EQ(battle.Entity(4).Statistics->Damage, 300) << "a new master takes the bots over";
}

TEST_F(Combat, AShipSinksOnceAndStampsRise) {
    battle.Sink(1, 2);
    Fire(1, 1, 2);
    EXPECT_THAT(battle.Sent<DestroyEvent>(), SizeIs(1));
    const auto stats = battle.Sent<StatsEvent>();
    ASSERT_THAT(stats, SizeIs(4));
    EXPECT_EQ(std::pair(stats[3].Damage, stats[3].Kills), std::pair(600, 1));
    // Strictly rising, so that no two reports share a stamp.
    for (std::size_t i = 1; i < stats.size(); ++i) EXPECT_GT(stats[i].TimeStamp, stats[i - 1].TimeStamp);
}

TEST_F(Combat, ARepairDoesNotRaiseAWreck) {
    // The repair is started before the three hits that take all 300 points, and its time then runs
    // out. Neither that nor further hits may revive the ship or sink it again.
    battle.Receive(2, Use(ConsumeType::Plank));
    for (int ball = 0; ball < 3; ++ball) Fire(1, 1, 2);
    battle.Pass(11);
    Fire(1, 1, 2, CannonballType::Support);
    Fire(1, 1, 2);
    EXPECT_THAT(battle.Sent<DestroyEvent>(), SizeIs(1));
    EXPECT_FALSE(battle.Entity(2).IsAlive);
}

TEST_F(Combat, APlankRepairsOverTimeAndThenMustWait) {
    Fire(2, 2, 1);
    battle.events.clear();
    battle.Receive(1, Use(ConsumeType::Plank));
    battle.Pass(5);
    // The hit left 200, and half of the plank's 100 points have come after five of its ten
    // seconds.
    EXPECT_EQ(Hull(1), 250);
    battle.Pass(9);
    // Fourteen seconds after the first plank the next is still refused. The one OnConsumeEvent
    // below is the first plank's, and the bot's speed buff adds none.
    battle.Receive(1, Use(ConsumeType::Plank));
    battle.Receive(1, From(4, Use(ConsumeType::SpeedBuff)));
    EXPECT_THAT(battle.TakeCodes(), ElementsAre(Code::HealthEvent, Code::OnConsumeEvent, Code::HealthEvent));

    battle.Pass(1);
    for (const auto type :
         {ConsumeType::Plank, ConsumeType::Sailcloth, ConsumeType::SpeedBuff, ConsumeType::SpeedBuff}) {
        battle.Receive(1, Use(type));
    }
    EXPECT_THAT(battle.Sent<OnConsumeEvent>(), SizeIs(3));
    EXPECT_EQ(Serialize(*Human(1).Consumables), Serialize(Consumables{0, 1, 0}));
}

TEST_F(Combat, RammingDamagesBothShips) {
    // The speed is cut to whole units, 2.9 to 2. The rammer loses 8 * 2 for each unit and the ship
    // struck 25 * 2, ally or not.
    battle.Receive(1, Ram(1, 3, 2.9f));
    EXPECT_EQ(Hull(1), 300 - 8 * 2 * 2);
    EXPECT_EQ(Hull(3), 300 - 25 * 2 * 2);
    EXPECT_THAT(battle.TakeCodes(), ElementsAre(Code::HealthAfterCollision, Code::StatsEvent, Code::StatsEvent));
}

TEST_F(Combat, AnImpossibleOrForeignCollisionIsRefused) {
    // The sender comes first. Refused are a collision between two other players, a ship with
    // itself, a speed that is negative or not finite, and reports for a bot by anyone but the
    // master.
    const std::pair<int, CollisionEvent> cases[] = {
        {1, Ram(2, 3, 5)},   {1, Ram(1, 1, 5)},        {1, Ram(1, 2, -5)},
        {1, Ram(1, 2, NAN)}, {1, Ram(1, 2, INFINITY)}, {3, Ram(4, 1, 5)},  // Only the master reports for a bot.
        {2, Ram(4, 1, 5)},
    };
    for (const auto& [sender, event] : cases) battle.Receive(sender, event);
    EXPECT_THAT(battle.events, IsEmpty());
    battle.Receive(1, Ram(4, 3, 1));
    EXPECT_LT(Hull(3), 300) << "the master reports for a bot";
}

TEST_F(Combat, EveryReportOfATouchCounts) {
    battle.Receive(1, Ram(1, 2, 1));
    battle.Receive(2, Ram(2, 1, 1));  // The other side of the same touch, from that ship's own client.
    // Each report costs its rammer 16 and the ship struck 50, so two mirrored reports take 66 from
    // both. Reports of one touch are not merged.
    EXPECT_EQ(Hull(1), 300 - 8 * 2 - 25 * 2);
    EXPECT_EQ(Hull(2), 300 - 25 * 2 - 8 * 2);
    battle.Receive(1, Ram(1, 2, 1));
    EXPECT_EQ(Hull(2), 300 - 2 * 25 * 2 - 8 * 2);
    EXPECT_THAT(battle.Sent<HealthAfterCollisionEvent>(), SizeIs(3));
}

TEST_F(Combat, ARamCountsAtMostTheTopSpeedAndTheHullLeft) {
    // The limit must apply before the speed becomes a whole number, which 1e30 could not. At 10
    // units the blow is worth 25 * 10 * 2 = 500, but only the 300 points that the hull had count
    // as damage.
    battle.Receive(1, Ram(1, 2, 1e30f));
    EXPECT_THAT(battle.TakeCodes(),
                ElementsAre(Code::HealthAfterCollision, Code::DestroyEvent, Code::StatsEvent, Code::StatsEvent));
    EXPECT_EQ(Hull(1), 300 - 8 * 10 * 2) << "as at twice the top speed of her sails";
    EXPECT_EQ(battle.results[2].at(0).Statistics.Damage, 8 * 10 * 2);
    EXPECT_EQ(battle.Entity(1).Statistics->Damage, 300);
    EXPECT_EQ(battle.Entity(1).Statistics->Kills, 1);
}

}  // namespace
}  // namespace Moravel::Plugin
