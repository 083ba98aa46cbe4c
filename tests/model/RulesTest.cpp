/*
 * Runs game rules written as JSON against a new player and checks what they leave in the document.
 * Parse picks the class of a condition, counter, price, reward or effect from its 'type'; the rule
 * then reads or changes the player and mostly answers with a TransactionResult, whose message and
 * written paths are compared. Rules that depend on time use the fixture's clock, which moves when
 * Wait is called, so the expected values follow from the noon start. Each test gets its own
 * player, and the steps within a test build on one another.
 */
#include "ModelFixture.h"
#include "model/data/Offer.h"
#include "model/rules/RewardHelper.h"
#include "model/rules/ShipPartReward.h"

namespace Moravel::Models {
namespace {

class Rules : public ModelFixture {
protected:
    // Parses the reward anew on each call, so whatever carries over between two awards is held by
    // the player, not by the rule.
    TransactionResult Award(const std::string& json, const AwardOptions& options = {}) {
        return Parse<RewardPtr>(json)->Award(player, options);
    }
    TransactionResult Pay(const std::string& json) { return Parse<PricePtr>(json)->Pay(player); }

    // Keeps the single quotes, so the text can be nested in a larger rule before Parse converts
    // it. The doubled braces are fmt's escape for one: ("gold", 5) gives
    // {'type':'money','kind':'gold','value':5}.
    static std::string Money(const char* kind, int value) {
        return fmt::format("{{'type':'money','kind':'{}','value':{}}}", kind, value);
    }
};

TEST_F(Rules, ConditionsTestTheDocumentAndTheClock) {
    // The battle count marks ship 3 as leased, so it does not count as owned below. The hull
    // carries a time that is still ahead after the wait, so its level 4 does not hold yet, while
    // the sail's does.
    Set("ships/3", "{'battles':2,'hull':{'level':4,'time':'2026-01-13T00:00:00Z'},'sail':{'level':4}}");
    Set("statistics/battles", "10");
    // Now it is noon on 12 January, the very moment used in the date cases. Both bounds are
    // exclusive: a start or an end equal to the clock fails, and a start one second earlier holds.
    Wait(7 * Day);
    // Each text is put behind 'type': and may bring further keys. An empty 'and' holds, an empty
    // 'or' does not, and an unknown type holds. A modulo by 0 or over a missing path is false.
    const std::pair<const char*, bool> cases[] = {
        {"'and'", true},
        {"'or'", false},
        {"'tide'", true},
        {"'or','conditions':[{'type':'bool'},{'type':'bool','flag':true}]", true},
        {"'and','conditions':[{'type':'bool'},{'type':'bool','flag':true}]", false},
        {"'level','level':0", true},
        {"'level','level':1", false},
        {"'ship','model':0", true},
        {"'ship','model':3", false},
        {"'not_ship','model':3", true},
        {"'hull','model':3,'level':4", false},
        {"'sail','model':3,'level':4", true},
        {"'handweel','model':8", false},
        {"'date','startDate':'2026-01-12T12:00:00Z'", false},
        {"'date','startDate':'2026-01-12T11:59:59Z'", true},
        {"'date','endDate':'2026-01-12T12:00:00Z'", false},
        {"'battles_modulo','path':'statistics/battles','value':5", true},
        {"'battles_modulo','path':'statistics/battles','value':0", false},
        {"'battles_modulo','path':'missing','value':5", false},
        {"'period','period':7", true},
        {"'period','period':0,'zeroDay':true", false},
    };
    for (const auto& [text, holds] : cases) {
        EXPECT_EQ(Parse<ConditionPtr>(fmt::format("{{'type':{}}}", text))->Check(player), holds) << text;
    }
}

TEST_F(Rules, PeriodCountersResetAtMidnightOrAfterAMissedDay) {
    const auto reset = Parse<CounterPtr>("{'type':'reset','path':'r','period':86400,'default':3,'maximum':3}");
    const auto streak = Parse<CounterPtr>("{'type':'autoreset','path':'s','period':86400,'duration':1,'maximum':6}");
    // The counter starts at its default 3, so this leaves 0, and taking one more is refused.
    EXPECT_TRUE(reset->Change(player, -3).Success);
    EXPECT_EQ(reset->Change(player, -1).Message, "Transaction failed");
    streak->Change(player, 5);

    Wait(12 * Hour);
    // Midnight has come, so the counter reads 3 although 0 is still stored: the reset is worked
    // out on reading and not written.
    EXPECT_EQ(reset->GetValue(player), 3);
    EXPECT_EQ(Int("r/value"), 0);
    // 5 + 4 is capped at 6. Written on Tuesday, the streak still stands through Wednesday and is
    // gone on Thursday, because Wednesday passed without a change.
    streak->Change(player, 4);
    Wait(Day);
    EXPECT_EQ(streak->GetValue(player), 6);
    Wait(Day);
    EXPECT_EQ(streak->GetValue(player), 0);
}

TEST_F(Rules, TimersRefillAndOnlyThePhasedOneKeepsItsPhase) {
    const std::string rest = ",'period':3600,'default':2,'maximum':5}";
    // These name their concrete class, so the JSON needs no 'type' and GetNextTime can be called.
    const auto timer = Parse<TimerCounter>("{'path':'t'" + rest);
    const auto phased = Parse<TimePeriodCounter>("{'path':'p'" + rest);
    const DateTime start = player.Now();
    timer.Change(player, 0);
    phased.Change(player, 0);

    Wait(2.5 * Hour);
    EXPECT_EQ(phased.GetNextTime(player, player.Read<TimeCounterValue>("p")), start.AddSeconds(3 * Hour));
    // A change by 0 still stores the value. After 2.5 hours both hold 2 + 2 = 4, but the plain
    // timer restarts its hour here, while the phased one keeps the half hour already run. Half an
    // hour later the phased one gains its fifth and the plain one stays at 4.
    timer.Change(player, 0);
    phased.Change(player, 0);
    Wait(0.5 * Hour);
    EXPECT_EQ(timer.GetValue(player), 4);
    EXPECT_EQ(phased.GetValue(player), 5);
    Wait(Day);
    EXPECT_EQ(timer.GetValue(player), 5);

    // The stamp lies one second ahead of the clock. The elapsed part of a period is rounded down
    // to -1, so 4 reads as 3.
    player.Update("t", TimeCounterValue{player.Now().AddSeconds(1), 4});
    EXPECT_EQ(timer.GetValue(player), 3);
}

TEST_F(Rules, AMaxCounterNeedsItsValueAndAnUnknownOneThrows) {
    const auto counter = Parse<CounterPtr>("{'type':'max','path':'m','maximum':1}");
    // There is no value at 'm' yet, and this counter does not create one. Once it is there, the
    // maximum of 1 does not cap it: 1 + 4 reads as 5.
    EXPECT_FALSE(counter->Change(player, 1).Success);
    Set("m", "1");
    counter->Change(player, 4);
    EXPECT_EQ(counter->GetValue(player), 5);
    // An unknown condition holds, but an unknown counter throws.
    EXPECT_THROW(Parse<CounterPtr>("{'type':'tide'}")->GetValue(player), std::logic_error);
}

TEST_F(Rules, PricesTakeWhatTheyCanAndNeverRollBack) {
    Set("money", "{'gold':5,'silver':50}");
    // The purse has no 'point' entry, so even a price of 0 cannot be paid from it.
    EXPECT_EQ(Pay(Money("point", 0)).Message, "Not enough money");
    // The prices are paid in order: 50 silver is gone before 6 gold fails against 5, and it is not
    // given back.
    EXPECT_EQ(Pay("{'type':'and','prices':[" + Money("silver", 50) + "," + Money("gold", 6) + "]}").Message,
              "Transaction failed");
    EXPECT_EQ(Int("money/silver"), 0);
    EXPECT_EQ(Pay(Money("gold", 5)).Result, Parse("{'money/gold':0}"));

    // With the statistics emptied there is no 'chests' object to add to, so the count is written
    // as a whole object and not at its own leaf.
    Set("statistics", "{}");
    EXPECT_EQ(Pay("{'type':'chest','kind':'bronze','value':1}").Result,
              Parse("{'chests/bronze':0,'statistics/chests':{'bronze':1}}"));
    EXPECT_FALSE(Pay("{'type':'counter','reference':'awards/missing','value':1}").Success);
    EXPECT_TRUE(Pay("{'type':'shells'}").Success);
    EXPECT_EQ(Pay("{'type':'real','product':'gold_1'}").Message, "Nothing is sold for real money");
}

TEST_F(Rules, StocksMustExistAndDoNotOverflow) {
    Set("money", "{'gold':2147483600}");
    Set("chests", "{}");
    // Silver has no entry and is left out, yet the 'and' succeeds. Gold has room for 47 more, so
    // adding 100 stops at 2147483647, the largest int. The chest kind is created, since its parent
    // object exists.
    const TransactionResult result = Award("{'type':'and','rewards':[" + Money("silver", 1) + "," + Money("gold", 100) +
                                           ",{'type':'chest','kind':'gold','value':1},{'type':'range_money'}]}");
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Result, Parse("{'money/gold':2147483647,'chests/gold':1}"));
    EXPECT_EQ(Award("{'type':'condition','condition':{'type':'bool'},'reward':" + Money("gold", 1) + "}").Message,
              "Condition not met");
    EXPECT_EQ(Award("{'type':'counter','reference':'awards/missing','value':1}").Message, "Transaction failed");
}

TEST_F(Rules, ExperienceBringsEveryLevelsRewardUntilTheLast) {
    const LevelsData& levels = GameData().Levels;
    const auto silverOf = [&](int level) {
        return RewardHelper::FindOneReward<MoneyReward>(levels.at(level).Reward)->Value;
    };
    Set("money/silver", "0");
    EXPECT_TRUE(ExperienceReward(levels.at(2).Exp).Award(player).Success);
    // Passing two levels with a single award pays both rewards, not just that of the level
    // reached.
    EXPECT_EQ(Int("money/silver"), silverOf(1) + silverOf(2));

    // Max - 1 is the last level that can be reached; from there on, experience is refused.
    player.Update("experience", levels.at(levels.Max - 1).Exp);
    EXPECT_EQ(ExperienceReward(1).Award(player).Message, "Starting level is higher or equal to Max levels");
}

TEST_F(Rules, PremiumExtendsOrStartsNow) {
    Award("{'type':'premium','value':7200}");
    Wait(Hour);
    Award("{'type':'premium','value':7200}");
    // The second award adds to the hour still left: noon + 2 h + 2 h is 16:00, which is 3 h after
    // 13:00. At that exact moment premium is already over.
    EXPECT_EQ(player.Player().Premium.EndTime, player.Now().AddSeconds(3 * Hour));
    Wait(3 * Hour);
    EXPECT_FALSE(player.Player().Premium.IsActive(player));
}

TEST_F(Rules, ALeaseIsCountedUntilTheShipIsBought) {
    const std::string lease = "{'type':'ship_rent','model':3,'battles':5}";
    Award(lease);
    EXPECT_EQ(Int("ships/3/battles"), 5);
    // A second lease adds its battles to those left, 5 + 5.
    EXPECT_EQ(Award(lease).Message, "Ship leased");
    EXPECT_EQ(Int("ships/3/battles"), 10);

    // A leased ship can still be bought. Once it is, both a second purchase and a further lease
    // are refused.
    EXPECT_TRUE(ShipBuyReward(3).Can(player));
    EXPECT_EQ(ShipBuyReward(3).Award(player).Message, "Ship purchased");
    EXPECT_FALSE(ShipBuyReward(3).Can(player));
    EXPECT_EQ(ShipBuyReward(3).Award(player).Message, "Ship already purchased");
    EXPECT_EQ(Award(lease).Message, "You already got it ship");
}

TEST_F(Rules, AShipPartIsReadByItsOwnKeysAndAwardingItChangesNothing) {
    const auto part = Parse<ShipPartReward>("{'type':'shippart','model':'Frigate_03','value':4}");
    EXPECT_EQ(part.Type, "shippart");
    EXPECT_EQ(part.Model, "Frigate_03");
    EXPECT_EQ(part.Value, 4);
    const JsonValue before = player.Document();
    // Success here does not mean that something was given: the document stays as it was.
    const TransactionResult result = part.Award(player);
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Message, "");
    EXPECT_EQ(player.Document(), before);
}

TEST_F(Rules, ARouletteCountsOnlyTheVariantsThatCanBeGiven) {
    // The ship cannot be given, so its 50 does not count and the weights sum to 1 + 3 = 4. Roll 1
    // falls on gold, 2 to 4 on silver, and 5 lies past the end. 'reward' is the index among the
    // variants left, 'variant' the index in the full list.
    const std::string roulette =
        "{'type':'roulette','rewards':[{'type':'weight','weight':50,'reward':{'type':'ship'}}," + Money("point", 10) +
        ",{'type':'weight','weight':1,'reward':" + Money("gold", 1) +
        "},{'type':'weight','weight':3,'reward':" + Money("silver", 1) + "}]}";
    const std::pair<int, const char*> cases[] = {
        {1, "{'reward':0,'variant':2}"}, {2, "{'reward':1,'variant':3}"}, {4, "{'reward':1,'variant':3}"}, {5, "{}"}};
    for (const auto& [roll, info] : cases) EXPECT_EQ(Award(roulette, {.Range = roll}).Info, Parse(info)) << roll;
    EXPECT_FALSE(Award(roulette).Success);
    // The points have no weight and are given on every award: four rolls and the failed call
    // without a roll make 5 x 10.
    EXPECT_EQ(Int("money/point"), 50);
    EXPECT_EQ(RewardHelper::FindReward<MoneyReward>(Parse<RewardPtr>(roulette)).size(), 3u);
}

TEST(Effects, CompoundAndActOnlyOnTheirOwnTarget) {
    const auto effect = Parse<EffectPtr>(
        "{'type':'and','effects':[{'type':'ship','kind':'health','value':0.15},{'type':'ship','kind':'range','value':0."
        "1},"
        "{'type':'battle_reward','kind':'silver','value':0.5},{'type':'battle_reward','kind':'silver','value':1}]}");
    ::Contracts::ShipEntity ship;
    // The results are cut, not rounded: 999 x 1.15 = 1148.85 gives 1148, 95 x 1.1 = 104.5 gives
    // 104, and 205 x 1.1 = 225.5 gives 225.
    ship.Hull.Health = 999;
    ship.Main.EffectiveRange = 95;
    ship.Main.MaxRange = 205;
    // Effects on the same value multiply: 2 x 1.5 x 2 = 6 silver. Experience has no effect of its
    // own and stays at 2.
    MultiplierAward award{2, 2};
    effect->Apply(ship);
    effect->Apply(award);
    EXPECT_EQ(std::tuple(ship.Hull.Health, ship.Main.EffectiveRange, ship.Main.MaxRange), std::tuple(1148, 104, 225));
    EXPECT_EQ(std::pair(award.Silver, award.Experience), std::pair(6.0, 2.0));
}

TEST_F(Rules, AnAchievementAwardsEachLevelOnce) {
    const auto level = [](const std::string& trigger) {
        return "{'trigger':{'reference':'statistics/kills'," + trigger + "},'reward':" + Money("point", 1) + "}";
    };
    const auto achievement =
        Parse<AchievementData>("{'path':'achievements/hunter','levels':[" + level("'type':'static','value':40") + "," +
                               level("'type':'dynamic','path':'start','value':5") + "]}");
    // The static trigger needs 40 kills. The dynamic one counts 5 from where the first level was
    // reached, so 44 falls short and 45 is enough.
    const std::pair<int, bool> steps[] = {{39, false}, {40, true}, {44, false}, {45, true}};
    for (const auto& [kills, reached] : steps) {
        player.Update("statistics/kills", kills);
        EXPECT_EQ(achievement.Check(player).Success, reached) << kills;
    }
    EXPECT_EQ(achievement.Check(player).Message, "You reach hight level");
    EXPECT_EQ(Int("money/point"), 2);
}

TEST_F(Rules, ALeaderboardScoresSinceThePeriodBegan) {
    // The period is in minutes: 10080 is a week. Counted from the first end, a Monday, the weeks
    // end at midnight on Mondays, so the running one ends on 12 January.
    const auto top =
        Parse<TopData>("{'cache':'statistics/wins','path':'tops/w','firstEnd':'2020-01-06T00:00:00Z','period':10080}");
    Set("statistics/wins", "40");
    // The first reading takes the 40 wins as its base and scores 0, so 43 wins score 3. After a
    // week the base moves to 43 and the score is 0 again.
    EXPECT_EQ(top.GetValue(player), 0);
    EXPECT_EQ(player.Player().Tops.at("w").EndTime, DateTime::FromParts(2026, 1, 12));
    Set("statistics/wins", "43");
    EXPECT_EQ(top.GetValue(player), 3);
    Wait(7 * Day);
    EXPECT_EQ(top.GetValue(player), 0);

    top.Clear(player);
    EXPECT_FALSE(top.Check(player));
    EXPECT_EQ(player.Player().Statistics.Wins, 43);
}

TEST_F(Rules, AGlobalOfferRecursForThoseItAdmits) {
    // Duration and cooldown add up to 86400 seconds, so the offer opens daily from 11:30 to 12:30.
    // Noon lies inside that, 13:00 does not.
    auto offer = Parse<GlobalOffer>(
        "{'startTime':'2026-01-03T11:30:00Z','duration':3600,'cooldown':82800,'filter':{'maxBattleAmount':2}}");
    EXPECT_TRUE(offer.CanShowOffer(player));
    Wait(Hour);
    EXPECT_FALSE(offer.CanShowOffer(player));
    offer.Update(player.Now());
    EXPECT_EQ(offer.StartTime, DateTime::FromParts(2026, 1, 6, 11, 30));
    // It is noon on 6 January, inside the new window, so the refusal comes from the filter: 3
    // battles are more than 2.
    Wait(23 * Hour);
    Set("statistics/battles", "3");
    EXPECT_FALSE(offer.CanShowOffer(player));
}

}  // namespace
}  // namespace Moravel::Models
