/*
 * Pays battle results to a player document and compares the money, leases, streaks and statistics
 * left in it with sums worked out from GameData(). Pay covers the reward alone and Finish a whole
 * result, while two tests take stored battleResults through the action code. The player keeps its
 * state between calls within a test, so the order of payments matters and balances are reset where
 * a sum has to stand alone.
 */
#include "model/rules/BattleAwards.h"

#include "ModelFixture.h"
#include "base/Random.h"
#include "model/actions/ActionRules.h"
#include "model/actions/ActionRunner.h"
#include "model/rules/RewardHelper.h"

namespace Moravel::Models {
namespace {

using ::Contracts::BattleStatistics;

class BattlePay : public ModelFixture {
protected:
    BattlePay() {
        // Far from the next level, whose reward would blur the sums.
        player.Update("experience", GameData().Levels.at(30).Exp);
        Set("money", "{'gold':0,'silver':0,'point':0}");
    }

    TransactionResult Pay(BattleStatistics stats, ApplyBattleResultData args = {}, int ship = 0) {
        return BattleAwards::Apply(player, {.Ship = ship, .Stats = stats}, args);
    }

    // planksLeft is the stock that remains after the battle, not the number used.
    TransactionResult Finish(BattleStatistics stats, int planksLeft = 10) {
        ::Contracts::BattleResult result;
        result.Statistics = stats;
        result.Consumables.Plank = planksLeft;
        return BattleAwards::ApplyResult(player, result);
    }

    // Silver per point of damage in the first mode, which also pays a result that names no mode.
    static double SilverRate(bool premium) {
        return RewardHelper::GetBattleMultiplier(GameData().Modes[0], premium).Silver;
    }
};

TEST_F(BattlePay, PremiumTheAdvertAndTheFlagAllMultiply) {
    Pay({.Kills = 3, .Damage = 1001});
    EXPECT_EQ(Int("money/silver"), std::ceil(SilverRate(false) * 1001));
    EXPECT_EQ(Int("money/gold"),
              3 * RewardHelper::FindOneReward<MoneyReward>(GameData().Modes[0].Awards.Main.Casual)->Value);

    // Starting from 1 leaves the bare factor of the flag; the assertion below rules out a flag
    // that adds nothing.
    MultiplierAward flag{1, 1};
    GameData().EffectsData.Flags.at(1).ApplyEffect(flag);
    ASSERT_GT(flag.Silver, 1);
    Set("money/silver", "0");
    Set("ships/0/flag", "1");
    Set("premium/endTime", "'2030-01-01T00:00:00Z'");
    Pay({.Damage = 1001}, {.commercialViewed = true});
    // The viewed commercial counts fourfold. The extras are grouped because another order of
    // floating multiplication may land on the other side of a whole number before ceil.
    EXPECT_EQ(Int("money/silver"), std::ceil(SilverRate(true) * 1001 * (4 * flag.Silver)));
}

TEST_F(BattlePay, TheActionTakesUpToTwoTermsAndWithNoneItPaysAtOne) {
    Set("premium/endTime", "'2030-01-01T00:00:00Z'");
    Random random(1);
    // Queues a fresh result for each call, since paying uses up the stored ones. A failure gives
    // -1, which cannot be mistaken for a payment into an empty purse.
    const auto paidFor = [&](const std::string& parameters) {
        Set("money/silver", "0");
        Set("battleResults", "[{'stats':{'damage':1001}}]");
        const auto request = Parse<Rest::Contracts::ActionRequest>(
            "{'action_name':'" + std::string(ActionPaths::ApplyBattleResult) + "','parameters':" + parameters + "}");
        const TransactionResult result = RunAction(player, request, random);
        return result.Success ? Int("money/silver") : -1;
    };
    const double silver = SilverRate(true) * 1001;
    EXPECT_EQ(paidFor("null"), std::ceil(silver));
    EXPECT_EQ(paidFor("[]"), std::ceil(silver));
    // A missing term differs from false: no terms pay once, two false ones double, and a leading
    // true pays four times like commercialViewed above.
    EXPECT_EQ(paidFor("[false,false]"), std::ceil(silver * 2));
    EXPECT_EQ(paidFor("[true]"), std::ceil(silver * 4));
    EXPECT_EQ(paidFor("[false,false,true]"), -1);
    EXPECT_EQ(paidFor("[1]"), -1);
}

TEST_F(BattlePay, TheWinBonusComesOnceAPeriodAndNotInTheTutorial) {
    Set("awards", "{}");
    // A win without kills can earn gold only through the bonus, so the path in the result tells
    // whether it was paid.
    const auto winEarnsGold = [&](ApplyBattleResultData args) {
        return bool(Pay({.Win = true}, args).Result.Find("money/gold"));
    };
    // The tutorial win comes first to show that it does not use up the bonus of the period.
    EXPECT_FALSE(winEarnsGold({.isCoreTutorial = true}));
    EXPECT_TRUE(winEarnsGold({}));
    EXPECT_FALSE(winEarnsGold({}));
    Wait(GameData().Awards.WinBonus.Counters.PerTimePeriod.Period);
    EXPECT_TRUE(winEarnsGold({}));
}

TEST_F(BattlePay, ALeaseRunsDownToZero) {
    Set("ships/3", "{'battles':1}");
    // Ship 3 drops from 1 to 0 and stays there on its second battle; ship 0 holds the Owned mark,
    // which must not be counted down.
    for (const int ship : {3, 3, 0}) Pay({}, {}, ship);
    EXPECT_EQ(Int("ships/3/battles"), 0);
    EXPECT_EQ(Int("ships/0/battles"), StateShip::Owned);
}

TEST_F(BattlePay, StoredResultsArePaidOnceAndTheAnswerReplays) {
    Set("experience", "0");
    Set("battleResults",
        "[{'ship':-1,'stats':{'damage':9000,'kills':1,'win':true}},{'mode':99},{'stats':{'damage':40}}]");
    // The client copies the document before the payment and then applies the answer alone, so a
    // change missing from the answer would leave the documents unequal.
    NewPlayer client;
    client.player.SetUser(player.Document());

    ActionRules::ApplyBattleResult(client.player, ActionRules::PayBattleResults(player, {}));
    EXPECT_EQ(client.player.Document(), player.Document());
    EXPECT_GT(client.player.Level(), 0);

    const JsonValue paid = player.Document();
    EXPECT_TRUE(ActionRules::PayBattleResults(player, {}).Success);
    EXPECT_EQ(player.Document(), paid);
}

TEST_F(BattlePay, StatisticsCountAllButADefeatWithoutDamage) {
    Finish({}, 7);
    Finish({.Kills = 1, .Damage = 50}, 9);
    Finish({.Damage = 25}, 8);
    // Two counted defeats make -2, and the win then restarts the streak at 1 instead of raising it
    // to -1.
    EXPECT_EQ(Int("statistics/winningStreak"), -2);
    Finish({.Win = true}, 8);

    const State::Statistics& total = player.Player().Statistics;
    EXPECT_EQ(std::tuple(total.Battles, total.Wins, total.Damage, total.WinningStreak), std::tuple(3, 1, 75, 1));
    EXPECT_EQ(Json::FromObject(total.Ships),
              Parse("{'0':{'battles':2,'damage':75,'kills':1,'wins':1,'winningStreak':1}}"));
    EXPECT_EQ(Json::FromObject(total.Modes), Parse("{'0':{'kills':1,'wins':1}}"));
    // Only a falling stock counts as use: from the template's amount down to 7, even in the
    // uncounted defeat, then nothing for 7 to 9 and 1 for 9 to 8.
    EXPECT_EQ(total.Consumables.Plank, GameData().UserTemplate.Consumables.Plank - 7 + 1);
    EXPECT_EQ(Int("consumables/plank"), 8);
}

TEST_F(BattlePay, BonusesAreShownAsExtraFractions) {
    const auto mode = Parse<MoravelBattleModeData>(
        "{'awards':{'premiumEffects':{'type':'battle_reward','kind':'silver','value':0.25},'main':{"
        "'casual':{'type':'and','rewards':[{'type':'battle_damage','silver':2,'experience':1}]},"
        "'premium':{'type':'and','rewards':[{'type':'battle_damage','silver':3,'experience':2}]}},"
        "'morale':[{'value':0,'award':1},{'value':1,'award':0.25},{'value':2,'award':0.5}]}}");
    // The extra is premium over casual, less one: 2 / 1 - 1 = 1.0 for experience and 3 / 2 - 1 =
    // 0.5 for silver.
    EXPECT_EQ(Json::Serialize(RewardHelper::GetBonusForPremium(mode)), Quoted("{'experience':1.0,'silver':0.5}"));
    EXPECT_EQ(RewardHelper::GetPremEffectMultiplier(player, mode, 16).Silver, 0.25);
    EXPECT_EQ(RewardHelper::GetPremEffectMultiplier(player, mode, 0).Silver, 1);
    EXPECT_EQ(BattleAwards::GetMoraleMult(mode), 1.25);
}

}  // namespace
}  // namespace Moravel::Models
