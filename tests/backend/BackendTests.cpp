/*
 * Runs the whole game against a backend started beside it and checks what a player's requests
 * leave behind on both sides. SetUp of LoggedIn launches the game and brings her to the port; a
 * test then works through App::Backend() and plays frames until the answers are in, so outcomes
 * are read after Play, PlayUntil or Await. Rename serves as the usual probe of whether her log-in
 * still works. ExpectTheBackendAgrees compares the game's copy of her document with one freshly
 * asked for.
 */
#include <gmock/gmock.h>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "backend/INotificationService.h"
#include "backend/StartupCommands.h"
#include "backend/TopsController.h"
#include "backend/actions/Actions.h"
#include "backend/auth/AuthController.h"
#include "backend/auth/SocialAuth.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "game/App.h"
#include "model/Names.h"
#include "model/json/Json.h"
#include "support/WholeGame.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {
namespace {

using Models::TransactionResult;

/// A player in the port, on the real backend.
class LoggedIn : public testing::Test, protected WholeGame {
protected:
    void SetUp() override {
        Launch();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs without
        // the port.
        ASSERT_TRUE(ReachPort());
        Play(0.1);
    }

    // Sends a request and plays frames until its callback has stored a result. If none comes, the
    // expectation fails and value() throws, so a caller never goes on with an invented result.
    TransactionResult Await(const std::function<void(ActionCallback)>& send) {
        std::optional<TransactionResult> outcome;
        send([&](const TransactionResult& result) { outcome = result; });
        EXPECT_TRUE(PlayUntil([&] { return outcome.has_value(); }));
        return outcome.value();
    }
    TransactionResult Execute(const ActionBase& action) {
        return Await([&](ActionCallback done) { action.Execute(App::Backend(), done, true); });
    }
    TransactionResult Rename(const std::string& name) { return Execute(ChangeNameAction(App::PlayerData(), {name})); }

    // Compares six parts of the document as dumped text; a difference elsewhere in it goes
    // unnoticed. It returns void because ASSERT_TRUE needs that, and a failed ASSERT_TRUE leaves
    // only this helper, not the test that called it.
    void ExpectTheBackendAgrees() {
        std::optional<Models::JsonValue> theirs;
        App::Backend().Api().GetPlayer([&](const Models::JsonValue& document) { theirs = document; });
        ASSERT_TRUE(PlayUntil([&] { return theirs.has_value(); }));
        for (const char* path : {"name", "money", "ships", "chests", "consumables", "awards"}) {
            EXPECT_EQ(App::PlayerData().Find(path).Dump(), theirs->Find(path).Dump());
        }
    }
};

TEST_F(LoggedIn, AcceptedActionsAreReplayedWithTheBackendsRollsAndRefusedOnesChangeNothing) {
    Models::PlayerData& player = App::PlayerData();
    const int ship = App::Backend().CurrentShip();
    std::string overlay;
    const Subscription watch =
        App::Backend().WaitRequested.Subscribe([&](bool shown) { overlay += shown ? '+' : '-'; });

    EXPECT_TRUE(Rename("Anne").Success);
    EXPECT_FALSE(Rename("").Success);
    // Each rename shows the overlay once and hides it once, whether accepted or refused. This is
    // checked before the next actions, since the subscription lives on and they may add to the
    // string.
    EXPECT_EQ(overlay, "+-+-");
    EXPECT_TRUE(Execute(UpgradeWeaponAction(player, {ship, "main", "ft36", "damage"})).Success);
    EXPECT_TRUE(Execute(OpenChestAction(player, {Models::ChestsKinds::Silver, true})).Success);
    EXPECT_TRUE(Await([](ActionCallback done) { App::Backend().RewardFreeGold(done); }).Success);
    EXPECT_FALSE(Execute(ChangeCurrentShipAction(player, {34})).Success);
    EXPECT_FALSE(Execute(BuyItemAction(player, {"attic", "trunk"})).Success);
    // The refused empty name came after "Anne", so finding "Anne" here shows that the refusal left
    // no trace.
    EXPECT_EQ(App::Backend().PlayerName(), "Anne");
    ExpectTheBackendAgrees();
}

// A player without a group is given one at start-up. The game's copy of her document leaves it out, so it is in her
// view only until a write has the view rebuilt; the backend keeps it, and once the copy is the backend's document
// again (read again after changes that crossed at start-up, or at the next start) it is hers and chooses her battle
// group.
TEST_F(LoggedIn, AGroupGivenAtStartUpIsInTheViewOnlyUntilTheNextStartBringsIt) {
    // The stored player is edited while the servers are down, and the game is launched again to
    // read the edited record.
    StopServers();
    Server::EditStoredPlayer(folder.Path() / "server", engine->Get<Platform::Device>().Id(), clock,
                             [](Server::Account& account) { account.player.Update("group", std::string()); });
    StartServers();
    Launch();
    const auto givenToTheViewOnly = [] {
        // This is polled from the first frames after Launch, so the backend is looked up and
        // checked for null, and the player's presence is tested before anything of hers is read.
        const auto* backend = CoreServices::Find<Backend>();
        return backend && backend->PlayerData().HasUser() && backend->Group() == "default" &&
               backend->PlayerData().Read<std::string>("group").empty();
    };
    EXPECT_TRUE(PlayUntil(givenToTheViewOnly));
    ASSERT_TRUE(ReachPort());

    const std::vector<Models::BattleGroup> groups = {{.Number = 1, .Groups = {"testers"}},
                                                     {.Number = 2, .Groups = {"default"}}};
    // This is the write that has the view rebuilt from the document.
    ASSERT_TRUE(Rename("Anne").Success);
    App::CommonData().BattleGroups = groups;
    // The view is the document's: without the group the start-up step gave, or with the one that the backend keeps.
    const std::string held = App::PlayerData().Read<std::string>("group");
    EXPECT_EQ(App::PlayerData().Player().Group, held);
    // An empty group is in neither list, which gives -1; "default" is in the second, which gives
    // 2.
    EXPECT_EQ(App::Instance().GetBattleGroup(), held.empty() ? -1 : 2);

    Launch();
    ASSERT_TRUE(ReachPort());
    EXPECT_EQ(App::PlayerData().Read<std::string>("group"), "default");
    App::CommonData().BattleGroups = groups;
    EXPECT_EQ(App::Instance().GetBattleGroup(), 2);
}

TEST_F(LoggedIn, AnExchangeCostsTheSameOnBothSides) {
    using Currency = Rest::ExchangePriceType;
    const Rest::ExchangeResponse* exchange = BackendEx::GetExchanger(Currency::Gold, Currency::Silver);
    ASSERT_TRUE(exchange);
    const int silver = App::Backend().Player().Money.Silver;
    App::Backend().MakeExchange({exchange->Id, Currency::Gold, Currency::Silver, 100}, {}, {});
    // The 100 is the silver received, not the gold paid. The gold is covered by the comparison
    // below, where "money" would differ if the two sides had reckoned different prices.
    ASSERT_TRUE(PlayUntil([&] { return App::Backend().Player().Money.Silver == silver + 100; }));
    ExpectTheBackendAgrees();
}

TEST_F(LoggedIn, AnExpiredTokenFailsOneActionAndIsRenewed) {
    clock.Skip(TimeSpan::FromDays(400));
    // The action that meets the expired token is reported as failed, not sent again. The frames
    // played after it leave time for the renewal, and only then does the same rename succeed.
    EXPECT_THAT(Rename("Anne").Message, testing::StartsWith("error 401 "));
    Play(0.2);
    EXPECT_TRUE(Rename("Anne").Success);
}

TEST_F(LoggedIn, ALostLogInStartsTheBackendUpAgainWhileThePortStaysReadable) {
    // This pointer is kept across the new start-up and read after it, so the run must leave the
    // ship's data where it is.
    const Models::MoravelData* ship = App::CommonData().GetShipDataSafe(0);
    int runs = 0;
    const Subscription watch = App::Backend().Initialized.Subscribe([&] { ++runs; });
    StopServers();
    App::Backend().ReAuth({});
    App::Backend().ReAuth([](bool ok, const std::string&) { EXPECT_FALSE(ok); });
    Play(0.2);
    EXPECT_TRUE(App::Backend().HasShip(App::Backend().CurrentShipIndex()));

    bool arrived = false;
    // Subscribed before the servers return, so that an arrival during the two seconds of Play is
    // not missed.
    const Subscription arrival = Messenger::Common().Subscribe<GameStarted>([&] { arrived = true; });
    StartServers();
    Play(2);
    // Two log-ins were asked for while the servers were down, yet start-up completes once.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ship->Name, App::Backend().GetShipName(0));
    EXPECT_TRUE(Rename("Anne").Success);
    EXPECT_TRUE(PlayUntil([&] { return arrived; })) << "the completed run takes her to the port again";
    EXPECT_EQ(App::UI().State(), UIRoot::UIState::Main);
}

TEST_F(LoggedIn, OnlyTheLatestOfOverlappingRunsCompletes) {
    int runs = 0;
    const Subscription watch = App::Backend().Initialized.Subscribe([&] { ++runs; });
    // The first two runs overlap with no frame between them; the third begins a frame later, when
    // they may already be under way.
    App::Backend().Initialize();
    App::Backend().Initialize();
    Frame();
    App::Backend().Initialize();
    Play(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoggedIn, AFailedGoogleBindingLeavesThePlayerLoggedIn) {
    std::string outcome;
    const auto bind = [&] {
        App::Backend().BindMyAccountWithGoogle([&] { outcome += "ok "; }, [&] { outcome += "failed "; });
        EXPECT_TRUE(Rename("Anne").Success);
        Play(0.5);
    };
    bind();
    EXPECT_EQ(outcome, "failed ");
    // Now the sign-in hands over an identity at once, but the binding fails all the same. Rename
    // inside `bind` and after it shows that she stays logged in both times.
    engine->Get<GoogleSignIn>().provider = [](GoogleSignIn::Callback done) { done("identity"); };
    bind();
    EXPECT_THAT(outcome, testing::StartsWith("failed failed "));
    EXPECT_TRUE(Rename("Mary").Success);
}

TEST_F(LoggedIn, ANewLevelIsAnnouncedWithItsMoney) {
    std::vector<int> levels;
    const Subscription watch = App::Backend().NewLevel.Subscribe([&](int level, int gold, int silver, int) {
        levels.push_back(level);
        EXPECT_GT(gold + silver, 0);
    });
    App::PlayerData().Update("experience", App::CommonData().Levels.at(2).Exp);
    // Experience jumps straight to the third entry of Levels, index 2, and the level passed on the
    // way is announced too: 1, then 2. No frame is played, so the announcements must come within
    // Update itself.
    EXPECT_THAT(levels, testing::ElementsAre(1, 2));
}

TEST_F(LoggedIn, AScoreEntersTheLocalLeaderboard) {
    App::PlayerData().Update("statistics/damage", 1'000'000);
    Play(0.2);
    const TopsController::Rows* rows = App::Backend().TopsController().GetList("damage");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().PlayerId, App::Backend().Player().Id);
}

TEST_F(LoggedIn, FavouritesAndAStrayCurrentShipStayOnTheDevice) {
    Backend& backend = App::Backend();
    Preferences& store = engine->Get<Preferences>();
    // Removing a ship that was never a favourite must not even create the stored key.
    backend.FavoriteShip(7, false);
    EXPECT_FALSE(store.HasKey(Backend::FAVORED_SHIPS_LIST));
    for (int id : {4, 4, 9}) backend.FavoriteShip(id, true);
    backend.FavoriteShip(9, false);
    // Ship 4 was added twice and is stored once; 9 was added and removed again, which leaves
    // "[4]".
    EXPECT_EQ(store.GetString(Backend::FAVORED_SHIPS_LIST), "[4]");

    const int owned = backend.CurrentShip();
    App::PlayerData().Update("currentShip", 34);
    // Called for its effect, not its result: it puts the stray 34 back to the ship that was
    // current before.
    backend.GetCurrentPlayerShip();
    EXPECT_EQ(backend.CurrentShip(), owned);
}

TEST_F(LoggedIn, TheEstimateOfARewardDoublesAndNamesGoldOnlyForKills) {
    const auto silver = [](bool doubled) {
        return BackendEx::CalcRewards(10'000, 0, 0, doubled)[0]->As<Models::MoneyReward>()->Value;
    };
    EXPECT_GT(silver(false), 0);
    EXPECT_EQ(silver(true), 2 * silver(false));
    // Without kills there are two rewards, so the one for kills, when there is one, is third, at
    // index 2. Three kills are worth three times KillReward.
    EXPECT_EQ(BackendEx::CalcRewards(0, 0, 0, false).size(), 2u);
    EXPECT_EQ(BackendEx::CalcRewards(0, 3, 0, false).at(2)->As<Models::MoneyReward>()->Value,
              3 * App::Backend().KillReward().Value);
}

TEST_F(LoggedIn, TheWinBonusReminderFollowsThePeriodAndAPeriodOfZeroCancelsIt) {
    const auto scheduled = [] {
        // The reminder is set anew at each call, so with a period of zero the second call must
        // also take away the one that the first call scheduled.
        UpdateNotificationsCommand::SetBonusNotification();
        return BackendServices::NotificationService().IsScheduled(NotificationType::WinBonus);
    };
    App::PlayerData().Update("awards/winBonus/perPeriod", Models::TimeCounterValue{App::PlayerData().Now(), 0});
    EXPECT_TRUE(scheduled());
    App::CommonData().Awards.WinBonus.Counters.PerTimePeriod = Json::Deserialize<Models::TimePeriodCounter>(
        R"({"type": "timePeriod", "path": "awards/winBonus/perPeriod", "period": 0, "default": 1, "maximum": 1})");
    EXPECT_FALSE(scheduled());
}

}  // namespace
}  // namespace Quorvane
