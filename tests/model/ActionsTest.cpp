/*
 * Runs player actions by name with JSON parameters, as a request would bring them, against the
 * fixture's player, and checks answers, messages and the player's document. Accepts and Refuses
 * both go through Run; Refuses also demands that the document is left as it was. Where an action
 * depends on chance, the test hands the outcome to ActionRules on a second player and expects the
 * same document, since a client has to arrive at the server's state. Time moves only through Wait,
 * and the random numbers have a fixed seed.
 */
#include "ModelFixture.h"
#include "base/Random.h"
#include "model/actions/ActionRules.h"
#include "model/rules/RewardHelper.h"

#include <set>

namespace Moravel::Models {
namespace {

namespace Paths = ActionPaths;

class Actions : public ModelFixture {
protected:
    // The parameters are JSON text set into the request as they are, with single quotes for
    // strings; "null" stands for a request without any.
    TransactionResult Run(const std::string& name, const std::string& parameters = "null") {
        const auto request =
            Parse<Rest::Contracts::ActionRequest>("{'action_name':'" + name + "','parameters':" + parameters + "}");
        return RunAction(player, request, _random);
    }

    void Accepts(const std::string& name, const std::string& parameters = "null") {
        const TransactionResult result = Run(name, parameters);
        EXPECT_TRUE(result.Success) << name << parameters << ": " << result.Message;
    }

    void Refuses(const std::string& name, const std::string& parameters, const std::string& message) {
        // Taken before the run, so a refusal that has already paid or changed something on its way
        // is caught.
        const JsonValue before = player.Document();
        const TransactionResult result = Run(name, parameters);
        EXPECT_FALSE(result.Success) << name << parameters;
        // An empty `message` is not a wildcard: the refusal must then come without a text.
        EXPECT_EQ(result.Message, message) << name << parameters;
        EXPECT_EQ(player.Document(), before) << name << parameters;
    }

    // Gives the same amount of all three kinds of money.
    void SetMoney(int amount) { player.Update("money", State::Money{amount, amount, amount}); }

    static constexpr int Fortune = 1'000'000;

private:
    // The seed makes a run repeatable. Draws go on from one action to the next, so an action added
    // to a test shifts the later results in it.
    Random _random{7};
};

TEST_F(Actions, WrongRequestsAreRefusedAndChangeNothing) {
    // With this much money a refusal comes from the rule under test and not from the price. Chests
    // are paid for from their own counters, so opening a gold one is still "Not enough money".
    SetMoney(Fortune);
    const std::string wrong = "Wrong parameters for /change_current_ship: ";
    // Ship 0 is the player's and ship 5 is not, which is what tells many of these pairs apart.
    // 4294967296 is 2^32: cut down to 32 bits it would be 0, a ship the player may choose, so the
    // range has to be checked before the conversion.
    const std::array<std::string, 3> cases[] = {
        {"/sink", "[]", "Unknown action"},
        {"/awards/winBonus/take", "[]", "Unknown action"},
        {Paths::ChangeCurrentShip, "null", wrong + "expected 1 parameters"},
        {Paths::ChangeCurrentShip, "[0,0]", wrong + "expected 1 parameters"},
        {Paths::ChangeCurrentShip, "['0']", wrong + "expected a whole number, found string"},
        {Paths::ChangeCurrentShip, "[null]", wrong + "expected a whole number, found null"},
        {Paths::ChangeCurrentShip, "[4294967296]", wrong + "number out of range"},
        {Paths::ChangeCurrentShip, "[5]", "You should buy ship to select it"},
        {Paths::UpgradePart, "[0,'main/ft36/damage']", "No such part"},
        {Paths::UpgradePart, "[5,'hull']", "Cant find ship 5 hull"},
        {Paths::UpgradeWeapon, "[0,'main','ft8','damage']", "No such gun"},
        {Paths::UpgradeWeapon, "[0,'main','ft36','']", "No such gun"},
        {Paths::UpgradeWeapon, "[5,'main','ft36','range']", "Cant find state ships/5/main/ft36/range"},
        {Paths::InstallPart, "[0,'hull','ft36']", "No such gun"},
        {Paths::InstallPart, "[0,'main','ft42']", "Not purchased"},
        {Paths::BuyPremiumPart, "[5,'main','ft42']", "No part state main on ship 5"},
        {Paths::BuyPremiumPart, "[0,'main','ft36']", "Already purchased"},
        {Paths::BuySkin, "[-1,'skins',1]", "No such skin"},
        {Paths::BuySkin, "[0,'flags',58]", "No such skin"},
        {Paths::BuySkin, "[0,'main',1]", "No such skin"},
        {Paths::BuySkin, "[0,'skins',0]", "You can't get reward"},
        {Paths::BuySkin, "[5,'skins',1]", "You can't get reward"},
        {Paths::InstallSkin, "[0,'main/available',0]", "No such skin"},
        {Paths::InstallSkin, "[5,'skins',0]", "Not found ship"},
        {Paths::InstallSkin, "[0,'skins',1]", "Skin not bought"},
        {Paths::BuyItem, "['bank','chest_gold']", ""},
        {Paths::BuyItem, "['orders','parrot']", ""},
        {Paths::BuyItem, "['shipyard','ship_0_buy']", "You can't get reward"},
        {Paths::BuyItem, "['shipyard','ship_27_buy']", "Condition not met"},
        {Paths::OpenChest, "['oak',false]", "Not available such chest oak"},
        {Paths::OpenChest, "['gold',false]", "Not enough money"},
        {Paths::OpenChest, "['gold',true]", "This chest cannot be forced"},
        {Paths::TakeDaily, "[false,99]", "No such daily gift"},
        {Paths::ChangeName, "['']", "Not variant"},
        {Paths::ChangeName, "['" + std::string(69, 'a') + "\U0001F99C']", "Too long name"},
        {Paths::ChangeName, "['Anne\\nBonny']", "A name holds no control characters"},
        {Paths::ChangeName, "['Anne\\u0000']", "A name holds no control characters"},
        {Paths::ChangeName, "['\\u202eynnoB ennA']", "A name holds no control characters"},
        {Paths::ChangeName, "['Anne\\u2066Bonny']", "A name holds no control characters"},
        {Paths::ChangeName, "['Anne\\u0085']", "A name holds no control characters"},
        {Paths::ApplyMessages, "[]", "No messages"},
        {Paths::InitTops, "['luck']", "Top luck Check Failure"},
        {Paths::EnterTops, "['wins']", ""},
    };
    // As a refusal changes nothing, each case meets the same player and their order does not
    // matter.
    for (const auto& [name, parameters, message] : cases) Refuses(name, parameters, message);
}

TEST_F(Actions, NothingIsSoldToAnEmptyPurse) {
    // Started while there is still money. The same request for a part whose upgrade is running
    // asks to finish it at once, and so fails below with the message for the instant price.
    Accepts(Paths::UpgradePart, "[0,'sail']");
    SetMoney(0);
    Refuses(Paths::UpgradePart, "[0,'hull']", "Pay result Success is false");
    Refuses(Paths::UpgradePart, "[0,'sail']", "Instant Pay result Success is false");
    Refuses(Paths::UpgradeWeapon, "[0,'support','ft8','reload']", "Cant Pay the Price!");
    Refuses(Paths::BuyPremiumPart, "[0,'main','ft42']", "No money");
    Refuses(Paths::BuySkin, "[0,'flags',3]", "Not enough money");
    Refuses(Paths::BuyItem, "['shipyard','ship_1_buy']", "Not enough money");
    // The flag set to true lets the purchase through with an empty purse, for an item that is
    // otherwise refused with "Condition not met".
    EXPECT_TRUE(ActionRules::BuyItem(player, {"shipyard", "ship_27_buy"}, true).Success);
}

TEST_F(Actions, APartUpgradeTakesTimeAndIsSkippedProRata) {
    const HullData& hull = GameData().ShipsMap.at(0).Hull;
    const HullLevelData& last = hull.Levels.back();
    const int lastLevel = static_cast<int>(hull.Levels.size()) - 1;
    SetMoney(Fortune);
    // One below the last level, so the upgrade that follows is the final one.
    player.Update("ships/0/hull/level", lastLevel - 1);

    Accepts(Paths::UpgradePart, "[0,'hull']");
    // The first request has paid and started the clock, but the level stays until the time is up.
    Wait(last.Upgradetime * 0.75);
    EXPECT_EQ(player.Player().Ships.at(0).Hull.GetLevel(player), lastLevel - 1);
    // The same request again buys off the rest of the wait.
    Accepts(Paths::UpgradePart, "[0,'hull']");
    EXPECT_EQ(player.Player().Ships.at(0).Hull.GetLevel(player), lastLevel);
    EXPECT_EQ(Int("money/silver"), Fortune - last.Price->As<MoneyPrice>()->Value);
    // A quarter of the time is left, so a quarter of the instant price is due, rounded up: 10
    // would cost 3.
    EXPECT_EQ(Int("money/gold"), Fortune - std::ceil(last.Instant->As<MoneyPrice>()->Value / 4.0));
    Refuses(Paths::UpgradePart, "[0,'hull']", "No next level");
}

TEST_F(Actions, AGunUpgradeIsRolledAtItsChanceAndReplaysOnTheClient) {
    const WeaponCharData& next = GameData().ShipsMap.at(0).Main.Ft36.Damage.at(3);
    constexpr int rolls = 400;
    SetMoney(Fortune);
    NewPlayer client;
    int wins = 0;
    for (int i = 0; i < rolls; ++i) {
        // Back to level 2 before each roll, so the price and chance are those of level 3, held in
        // `next`.
        Set("ships/0/main/ft36/damage/level", "2");
        client.player.SetUser(player.Document());
        const bool won = Run(Paths::UpgradeWeapon, "[0,'main','ft36','damage']").Result.Find("chance_result").AsBool();
        // The client does not roll: it is told the outcome and must reach the same document, price
        // included.
        ActionRules::UpgradeWeapon(client.player, {0, "main", "ft36", "damage"}, won);
        ASSERT_EQ(client.player.Document(), player.Document());
        ASSERT_EQ(Int("ships/0/main/ft36/damage/level"), won ? 3 : 2);
        wins += won;
    }
    // 400 rolls may be off by 28 wins. At a chance of one half the standard deviation is 10, so
    // that is nearly three of them.
    EXPECT_NEAR(wins, rolls * next.Chance, rolls * 0.07);
    // A failed roll costs as much as a won one. The money lasts for 400 rolls at up to 2500 each.
    EXPECT_EQ(Int("money/silver"), Fortune - rolls * next.Price->As<MoneyPrice>()->Value);
}

TEST_F(Actions, AShipIsBoughtFittedOutAndChosen) {
    SetMoney(Fortune);
    Accepts(Paths::BuyItem, "['shipyard','ship_1_buy']");
    Accepts(Paths::ChangeCurrentShip, "[1]");
    // The order counts: installing a part before it is bought is refused as "Not purchased". The
    // same goes for the skins below.
    for (const char* action : {Paths::BuyPremiumPart, Paths::InstallPart}) Accepts(action, "[1,'support','ft14']");
    for (const char* action : {Paths::BuySkin, Paths::InstallSkin}) {
        Accepts(action, "[1,'skins',4]");
        Accepts(action, "[1,'flags',57]");
    }
    const StateShip& ship = player.Player().Ships.at(player.Player().CurrentShip);
    EXPECT_EQ(std::tuple(ship.Support.Installed, ship.Skin, ship.Flag), std::tuple("ft14", 4, 57));
    EXPECT_LT(Int("money/gold"), Fortune);
}

TEST_F(Actions, EveryVariantOfEveryChestComesUpAndReplaysOnTheClient) {
    NewPlayer client;
    for (const auto& [name, chest] : GameData().Chests) {
        std::set<RewardPtr> won;
        const auto& roulette = *chest.Reward->As<RouletteReward>();
        // Stops once each variant has come up; 1000 openings are the limit for a chest where one
        // does not.
        for (int i = 0; i < 1000 && won.size() < roulette.Rewards.size(); ++i) {
            // Exactly the price of one opening, so the counter must be at 0 afterwards.
            player.Update("chests/" + name, chest.Price->As<ChestPrice>()->Value);
            client.player.SetUser(player.Document());
            // Listed before the chest is opened, because the variants depend on the player's state
            // and the reward's index refers to the list as it was then.
            const auto variants = roulette.GetVariants(player);
            const int range = Json::Convert<int>(Run(Paths::OpenChest, "['" + name + "',false]").Info.Find("range"));
            // `range` is the number the server drew. With it the client picks the same reward
            // instead of drawing its own.
            const TransactionResult replay = ActionRules::OpenChest(client.player, {name}, range);
            ASSERT_EQ(client.player.Document(), player.Document());
            ASSERT_EQ(Int("chests/" + name), 0);
            won.insert(variants.at(replay.Info.Find("reward").AsInteger()));
        }
        EXPECT_EQ(won.size(), roulette.Rewards.size()) << name;
    }
    // Silver can be forced open, unlike gold, which refuses it.
    Accepts(Paths::OpenChest, "['silver',true]");
}

TEST_F(Actions, TheDailyGiftComesOnceADayEvenWhenItsShipIsOwned) {
    const DailyGiftData& gift = GameData().DailyAwards.at(0);
    const auto& first = *gift.Rewards.front()->As<MoneyReward>();
    // The true doubles the gift, hence twice the value below.
    const std::string take = fmt::format("[true,{}]", gift.Id);
    SetMoney(0);
    const TransactionResult taken = Run(Paths::TakeDaily, take);
    ASSERT_TRUE(taken.Success) << taken.Message;
    EXPECT_EQ(Int(MoneyPath(first.Kind)), 2 * first.Value);
    EXPECT_EQ(player.Player().Awards.Daily.Day.Value, 1);
    EXPECT_FALSE(taken.Result.Find(gift.DaysCounter.Path)) << "the day is counted, but is no part of the answer";
    EXPECT_TRUE(taken.Result.Find(MoneyPath(first.Kind)));
    Refuses(Paths::TakeDaily, take, "Transaction failed");

    // The player gets the ship of the last day beforehand, and the counter is set one short of its
    // maximum, so the next gift is that very ship. Owning it must not block the gift or the count.
    ASSERT_TRUE(gift.Rewards.back()->As<ShipBuyReward>()->Award(player).Success);
    player.Update(gift.DaysCounter.Path, gift.DaysCounter.Maximum - 1);
    Wait(Day);
    Accepts(Paths::TakeDaily, take);
    EXPECT_EQ(player.Player().Awards.Daily.Day.Value, gift.DaysCounter.Maximum);
}

TEST_F(Actions, FreeGoldNeedsAViewAndTheFreeChestItsTimer) {
    const std::string freeGold = Paths::TakeReward("freeGold");
    const std::string freeChest = Paths::TakeReward("commercial");
    Refuses(freeGold, "null", "Transaction failed");
    // One view pays for one take; the second take is refused again.
    Accepts(Paths::CommercialView("freeGold"));
    Accepts(freeGold);
    Refuses(freeGold, "null", "Transaction failed");

    Accepts(freeChest);
    Refuses(freeChest, "null", "Transaction failed");
    // Exactly one period is enough.
    Wait(GameData().Awards.Commercial.Counters.PerPeriod.Period);
    Accepts(freeChest);
    // Two takes succeeded, and the refused one between them added nothing.
    EXPECT_EQ(Int("chests/bronze"), GameData().UserTemplate.Chests.Bronze + 2);
}

TEST_F(Actions, APatentPaysOnceADayForItsDays) {
    SetMoney(Fortune);
    for (const int days : {7, 21}) {
        const std::string name = fmt::format("corsair{}", days);
        Accepts(Paths::BuyItem, "['orders','" + name + "']");
        Refuses(Paths::BuyItem, "['orders','" + name + "']", "Condition not met");
        int paid = 0;
        // Tries twice a day for 30 days, longer than either patent runs. The second try of a day
        // and those after the end must fail, so 60 tries pay 7 or 21 times.
        for (int halfDay = 0; halfDay < 60; ++halfDay, Wait(Day / 2)) paid += Run(Paths::TakeReward(name)).Success;
        EXPECT_EQ(paid, days);
    }
}

TEST_F(Actions, ProfileActionsRenameApplyMessagesAndStartALeaderboard) {
    // 70 UTF-16 units and accepted; the refused name of 69 letters and an emoji has 71, as the
    // emoji takes two.
    const std::string name = std::string(69, 'a') + "é";
    Accepts(Paths::ChangeName, "['" + name + "']");
    EXPECT_EQ(player.Player().Name, name);
    // Joiners and variation selectors inside an emoji and right-to-left letters are allowed,
    // though direction overrides are refused.
    Accepts(Paths::ChangeName, "['Anne Bonny \U0001F3F4\u200D\u2620\uFE0F \u05D0']");

    Accepts(Paths::InitTops, "['wins']");
    Refuses(Paths::InitTops, "['wins']", "Top wins Check Failure");

    SetMoney(0);
    // A place of 99 is paid the last reward in the list.
    Set("messages", "[{'type':'top_award','top':'wins','prize':99}]");
    Accepts(Paths::ApplyMessages, "[]");
    const auto prize = RewardHelper::FindOneReward<MoneyReward>(GameData().TopsData.at("wins").Rewards.back());
    EXPECT_EQ(Int(MoneyPath(prize->Kind)), prize->Value);

    Set("messages", "[{'type':'rumour'}]");
    // Not checked with Refuses, because this failure does change the player: the unknown message
    // is removed, so it cannot block the queue.
    EXPECT_FALSE(Run(Paths::ApplyMessages).Success);
    EXPECT_TRUE(player.Player().Messages.empty());
    Accepts(Paths::ApplyBattleResult, "[false,false]");
}

TEST_F(Actions, EnteringALeaderboardAsksItsKeeper) {
    // Lets players into "wins" alone, so the two results below can only come from its answer, not
    // from the rules.
    struct Keeper : ITops {
        const TopState* GetTop(const std::string&) override { return nullptr; }
        bool Enter(PlayerData&, const std::string& name) override { return name == "wins"; }
    } keeper;
    PlayerData listed(GameData(), clock, &keeper);
    EXPECT_TRUE(ActionRules::EnterTops(listed, {"wins"}).Success);
    EXPECT_FALSE(ActionRules::EnterTops(listed, {"kills"}).Success);
}

}  // namespace
}  // namespace Moravel::Models
