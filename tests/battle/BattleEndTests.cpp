#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/UnsentBattleResults.h"
#include "base/LogFeed.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/client/ActionController.h"
#include "battle/client/BattleController.h"
#include "battle/offline/OfflineBattle.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "battle/statistics/BattleAnalytics.h"
#include "battle_rules/contracts/BattleResult.h"
#include "battle_rules/contracts/Resolvers.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/boot/Bootstrapper.h"
#include "core/localization/Localization.h"
#include "game/App.h"
#include "game/flows/PortCommands.h"
#include "model/CommonData.h"
#include "model/actions/ActionRules.h"
#include "model/builders/ShipDummy.h"
#include "model/rules/BattleAwards.h"
#include "model/rules/Reward.h"
#include "platform/device/Device.h"
#include "server/rest/HttpTransport.h"
#include "server/rest/RestBattleBackend.h"
#include "support/Duel.h"
#include "support/StoredPlayer.h"
#include "support/WholeGame.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"

using namespace Quorvane;

namespace {

using UIState = UIRoot::UIState;

/// A new player's offline battle against bots, cleared for a duel: she lies still with one enemy abeam.
class OfflineBattleEnd : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.LaunchToPort());
        EnterDuel();
    }

    void EnterDuel() {
        App::GoToBattle(0, 1);
        ASSERT_TRUE(
            game.PlayUntil([] { return App::Match().Started() && App::PlayersHolder().AllShips().size() > 2; }, 120));
        game.Play(4);
        const Duellists duel = ClearForDuel(200);
        own = duel.own;
        enemy = duel.enemy;
        ASSERT_TRUE(own && enemy);
        game.Play(1);
    }

    /// The enemy fires from where he lies until her last ship is down and the death screen is up.
    [[nodiscard]] bool SinkHer() {
        enemy->Player()->SetState(BotState::StoppedShooting);
        return game.PlayUntil([&] { return own->Dead(); }, 500) &&
               game.PlayUntil([] { return App::UI().State() == UIState::Death; }, 20);
    }

    /// The unpaid results that the backend holds.
    std::size_t UnpaidOnTheBackend() {
        std::optional<Models::JsonValue> document;
        App::Backend().Api().GetPlayer([&](const Models::JsonValue& answer) { document = answer; });
        EXPECT_TRUE(game.PlayUntil([&] { return document.has_value(); }));
        return document ? document->Find("battleResults").Size() : 0;
    }

    /// The offline battles whose results the backend has stored.
    int StoredOnTheBackend() {
        std::optional<std::string> answer;
        App::Backend().Api().SendPost(
            CoreServices::BackendServer() + "api/player/offline", "", [&](const std::string& text) { answer = text; },
            [&](const std::string& error) { answer = error; });
        EXPECT_TRUE(game.PlayUntil([&] { return answer.has_value(); }));
        const Models::JsonValue table = Models::JsonValue::Parse(answer.value_or("{}"));
        return table.Find("offline").IsNull() ? -1 : table.Find("offline").AsInteger();
    }

    /// The player's document as the backend holds it.
    Models::JsonValue OnTheBackend() {
        std::optional<Models::JsonValue> document;
        App::Backend().Api().GetPlayer([&](const Models::JsonValue& answer) { document = answer; });
        EXPECT_TRUE(game.PlayUntil([&] { return document.has_value(); }));
        return document.value_or(Models::JsonValue());
    }

    /// The room is lost in the middle of the duel: she is back in the port with no result left to send, and the game's
    /// copy of her is the backend's.
    void BackInPortAfterALostRoom() {
        App::Net().ConnectionFail.Raise(Rooms::DisconnectCause::Timeout);
        ASSERT_TRUE(game.PlayUntil([] { return App::UI().State() == UIState::Main; }, 60));
        ASSERT_TRUE(game.PlayUntil([] { return App::Backend().UnsentResults().Count() == 0; }, 30));
        game.Play(2);
        ASSERT_TRUE(Agree());
    }

    /// A won battle of her current ship.
    static Contracts::BattleResult AWin() {
        Contracts::BattleResult result{};
        result.Ship = App::Backend().Player().CurrentShip;
        result.Statistics = {.Win = true, .Kills = 1, .Damage = 900};
        return result;
    }

    /// The silver that the backend pays for `result` once it has stored it, on these terms, as she stands there now.
    int PaidFor(const Contracts::BattleResult& result, bool doubled) {
        Models::PlayerData player(App::CommonData(), game.clock);
        EXPECT_TRUE(player.SetUser(OnTheBackend()));
        const int before = player.Player().Money.Silver;
        Models::BattleAwards::ApplyResult(player, result);
        player.Update("battleResults", std::vector<Contracts::BattleStoreResult>{
                                           {player.Now(), result.Ship, result.Mode, result.Statistics}});
        EXPECT_TRUE(Models::ActionRules::PayBattleResults(player, {doubled, false}).Success);
        return player.Player().Money.Silver - before;
    }

    /// A room server stores `result` on the backend, as it does for a player whose game is gone or has moved on.
    void StoredByTheRoom(const Contracts::BattleResult& result, const std::string& device) {
        game.StopServers();
        Server::EditStoredPlayer(game.folder.Path() / "server", device, game.clock, [&](Server::Account& account) {
            Models::BattleAwards::ApplyResult(account.player, result);
            auto stored = account.player.Player().BattleResults;
            stored.push_back({account.player.Now(), result.Ship, result.Mode, result.Statistics});
            account.player.Update("battleResults", stored);
        });
        game.StartServers();
    }

    /// The token with which she enters the room of the battle that has just begun, as her game asks for it.
    std::string BattleToken() {
        std::optional<std::string> token;
        App::Backend().GetServiceTokens([&](const std::string& battle, const std::string&) { token = battle; },
                                        [&](const std::string& error) {
                                            ADD_FAILURE() << error;
                                            token = "";
                                        });
        EXPECT_TRUE(game.PlayUntil([&] { return token.has_value(); }));
        return token.value_or("");
    }

    /// The room server of the battle entered with `token` brings its result to the backend, however late.
    void StoredByItsRoom(const std::string& token, const Contracts::BattleResult& result) {
        Server::RestBattleBackend room(Server::HttpTransport(game.BackendUrl()), WholeGame::RoomKey, {});
        std::promise<bool> stored;
        room.ApplyBattle(token, result, [&](const auto& reply) { stored.set_value(reply.value.has_value()); });
        auto answer = stored.get_future();
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        ASSERT_TRUE(answer.get());
    }

    [[nodiscard]] static bool NothingOwed() {
        const UnsentBattleResults& unsent = App::Backend().UnsentResults();
        return unsent.Count() == 0 && !unsent.AwaitsRoomResult() && App::Backend().Player().BattleResults.empty();
    }

    int SilverOnTheBackend() { return static_cast<int>(OnTheBackend().Find("money").Find("silver").AsInteger()); }

    /// Whether the game's copy of the player is the backend's in all that a battle and its reward change.
    [[nodiscard]] bool Agree() {
        const Models::JsonValue theirs = OnTheBackend();
        bool same = true;
        for (const char* path : {"money", "battleResults", "statistics", "ammo", "consumables"}) {
            const std::string here = App::PlayerData().Find(path).Dump(), there = theirs.Find(path).Dump();
            if (here != there) ADD_FAILURE() << path << " is " << here << " here and " << there << " on the backend";
            same = same && here == there;
        }
        return same;
    }

    WholeGame game;
    Ref<Ship> own, enemy;
};

// Her last ship is down, so the result screens will never collect her reward if the room is lost: the way out pays it.
TEST_F(OfflineBattleEnd, ALostRoomAfterHerLastShipStillPaysHerResult) {
    ASSERT_TRUE(SinkHer());
    ASSERT_EQ(UnpaidOnTheBackend(), 1u) << "the referee has stored her result";

    App::Net().ConnectionFail.Raise(Rooms::DisconnectCause::Timeout);
    ASSERT_TRUE(game.PlayUntil([] { return App::UI().State() == UIState::Main; }, 60));
    EXPECT_EQ(UnpaidOnTheBackend(), 0u);
}

// Once the verdict has come, a lost room takes her nowhere: she goes on through her results.
TEST_F(OfflineBattleEnd, ALostRoomAfterTheVerdictLeavesHerOnHerScreen) {
    ASSERT_TRUE(SinkHer());
    ASSERT_TRUE(game.PlayUntil(
        [] { return App::Match().OfflineBattle()->State() == Moravel::Plugin::GameState::Finishing; }, 700));
    game.Play(3);
    EXPECT_FALSE(App::Match().InGame());

    App::Net().ConnectionFail.Raise(Rooms::DisconnectCause::Timeout);
    game.Play(5);
    EXPECT_EQ(App::UI().State(), UIState::Death);
}

// A result that the backend could not take is kept on the device and sent again, whether the backend comes back while
// the game runs or only by its next start; it is stored once and paid once, and the player hears that it will be.
TEST_F(OfflineBattleEnd, AResultThatTheBackendCouldNotTakeIsPaidOnceItIsBack) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "paid at the next start" : "paid while the game runs");
        if (restart) {
            game.engine.reset();
            ASSERT_TRUE(game.LaunchToPort());
            App::GoToBattle(0, 1);
            ASSERT_TRUE(game.PlayUntil([] { return App::Match().Started(); }, 120));
            game.Play(4);
            const Duellists duel = ClearForDuel(200);
            own = duel.own;
            enemy = duel.enemy;
            ASSERT_TRUE(own && enemy);
        }
        const int stored = StoredOnTheBackend();
        game.StopServers();
        ASSERT_TRUE(SinkHer());
        ASSERT_TRUE(game.PlayUntil([] { return App::UI().DialogWindow->Showed(); }, 10));
        EXPECT_EQ(App::UI().DialogWindow->descriptionTextMessage->GetText(), Loc("battle_result_not_stored"));
        EXPECT_EQ(App::Backend().UnsentResults().Count(), 1);
        EXPECT_EQ(App::Backend().Player().BattleResults.size(), 1u);

        App::Net().ConnectionFail.Raise(Rooms::DisconnectCause::Timeout);
        game.Play(5);
        if (restart) game.engine.reset();
        game.StartServers();
        if (restart) ASSERT_TRUE(game.LaunchToPort());
        ASSERT_TRUE(game.PlayUntil([] { return App::UI().State() == UIState::Main; }, 60));
        ASSERT_TRUE(game.PlayUntil(
            [] { return App::Backend().UnsentResults().Count() == 0 && App::Backend().Player().BattleResults.empty(); },
            60));
        game.Play(15);  // Long enough for a second payment, were one asked for.

        EXPECT_EQ(UnpaidOnTheBackend(), 0u);
        std::optional<Models::JsonValue> theirs;
        App::Backend().Api().GetPlayer([&](const Models::JsonValue& document) { theirs = document; });
        ASSERT_TRUE(game.PlayUntil([&] { return theirs.has_value(); }));
        for (const char* path : {"money", "battleResults", "statistics", "ammo", "consumables"})
            EXPECT_EQ(App::PlayerData().Find(path).Dump(), theirs->Find(path).Dump()) << path;
        EXPECT_EQ(StoredOnTheBackend(), stored + 1);
    }
}

// The last offline battle's result waits through an outage and a new start. Once the backend stores and pays it, the
// game's copy of the player is the backend's at once, and so the next battle is online, as the backend now counts.
TEST_F(OfflineBattleEnd, AKeptResultPaidAtTheNextStartLeavesGameAndBackendAgreeing) {
    const int limit = App::CommonData().OfflineResponse.Limit;
    App::Net().ConnectionFail.Raise(Rooms::DisconnectCause::Timeout);
    ASSERT_TRUE(game.PlayUntil([] { return App::UI().State() == UIState::Main; }, 60));
    game.engine.reset();
    ASSERT_TRUE(game.LaunchSeasonedToPort(limit));
    ASSERT_TRUE(Bootstrapper::Instance().OfflineBattleMode);

    // What the end of her battle keeps when the backend is out of reach.
    const Contracts::BattleResult result = AWin();
    game.StopServers();
    App::Backend().UnsentResults().Send(Contracts::Serialize(result), {});
    game.Play(2);
    ASSERT_EQ(App::Backend().UnsentResults().Count(), 1);

    game.engine.reset();
    game.StartServers();
    ASSERT_TRUE(game.LaunchToPort());
    ASSERT_TRUE(game.PlayUntil([] { return App::Backend().UnsentResults().Count() == 0; }, 60));
    game.Play(5);
    EXPECT_EQ(App::Backend().Battles(), limit + 1);
    EXPECT_TRUE(Agree());
    EXPECT_EQ(UnpaidOnTheBackend(), 0u);
    EXPECT_FALSE(Bootstrapper::Instance().OfflineBattleMode) << "the next battle would be fought offline";
}

// A result that waits on the device holds the offline battle that it will take once it is stored. With one offline
// battle left on the backend and a result waiting for it, the next battle is online, whose result cannot be turned
// down at the limit.
TEST_F(OfflineBattleEnd, AWaitingResultKeepsTheLastOfflineBattleForItself) {
    const int limit = App::CommonData().OfflineResponse.Limit;
    ASSERT_LE(App::Backend().Battles(), limit);
    game.StopServers();
    Server::EditStoredPlayer(game.folder.Path() / "server", game.engine->Get<Platform::Device>().Id(), game.clock,
                             [&](Server::Account& account) { account.ledger.OfflineBattles = limit - 1; });
    const Contracts::BattleResult result = AWin();
    App::Backend().UnsentResults().Send(Contracts::Serialize(result), {});
    game.Play(2);
    ASSERT_EQ(App::Backend().UnsentResults().Waiting(), 1);

    // The backend is back, and the next battle is decided before the waiting result reaches it. (The battle that is
    // being fought has that result stored, but not paid, so nothing decides again.)
    game.StartServers();
    Bootstrapper::Instance().OfflineBattleMode = true;
    CheckOfflineBattleCountCommand::Decide();
    ASSERT_TRUE(game.PlayUntil([] { return App::Backend().UnsentResults().Count() == 0; }, 60));
    EXPECT_EQ(StoredOnTheBackend(), limit);
    EXPECT_FALSE(Bootstrapper::Instance().OfflineBattleMode) << "a second offline battle would be over the limit";
}

// An online battle's result may reach the backend only after its player has taken the reward (the room server could
// not store it at once). It is paid in the same sitting, on the reward's terms, and the game's copy follows.
TEST_F(OfflineBattleEnd, ARoomsResultThatComesAfterTheRewardIsPaidInTheSameSitting) {
    ASSERT_NO_FATAL_FAILURE(BackInPortAfterALostRoom());
    const int silver = App::Backend().Player().Money.Silver;

    // What an online battle does at its end: the game counts and keeps the result, the backend has none yet.
    const Contracts::BattleResult result = AWin();
    Models::BattleAwards::ApplyResult(App::PlayerData(), result);
    const std::vector<Contracts::BattleStoreResult> stored{
        {App::PlayerData().Now(), result.Ship, result.Mode, result.Statistics}};
    App::PlayerData().Update("battleResults", stored);
    App::Backend().UnsentResults().Collect(false, false, true);
    game.Play(12);
    EXPECT_TRUE(App::Backend().UnsentResults().AwaitsRoomResult());

    // The room server's result is stored late.
    game.StopServers();
    Server::EditStoredPlayer(game.folder.Path() / "server", game.engine->Get<Platform::Device>().Id(), game.clock,
                             [&](Server::Account& account) {
                                 Models::BattleAwards::ApplyResult(account.player, result);
                                 account.player.Update("battleResults", stored);
                             });
    game.StartServers();
    ASSERT_TRUE(game.PlayUntil([] { return !App::Backend().UnsentResults().AwaitsRoomResult(); }, 60));
    game.Play(2);
    EXPECT_EQ(UnpaidOnTheBackend(), 0u);
    EXPECT_GT(App::Backend().Player().Money.Silver, silver);
    EXPECT_TRUE(Agree());
}

// A doubled reward that is still owed when the game is closed keeps its terms on the device: at the next start it is
// paid doubled, as the reward screen said, whether its result was kept on the device or a room server's had not come.
TEST_F(OfflineBattleEnd, ADoubledRewardOwedWhenTheGameClosesIsPaidDoubledAtItsNextStart) {
    ASSERT_NO_FATAL_FAILURE(BackInPortAfterALostRoom());
    const std::string device = game.engine->Get<Platform::Device>().Id();
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "a room server's result, stored after the close" : "a result kept on the device");
        const Contracts::BattleResult result = AWin();
        const int silver = SilverOnTheBackend(), doubled = PaidFor(result, true);
        ASSERT_GT(doubled, PaidFor(result, false));

        // The end of her battle, and the reward taken doubled while the backend has no result.
        UnsentBattleResults& unsent = App::Backend().UnsentResults();
        Models::BattleAwards::ApplyResult(App::PlayerData(), result);
        if (online) {
            unsent.Collect(true, false, true);
        } else {
            game.StopServers();
            unsent.Send(Contracts::Serialize(result), {});
            game.Play(2);
            unsent.Collect(true, false, false);
        }
        game.Play(3);
        ASSERT_FALSE(NothingOwed());
        game.engine.reset();

        if (online)
            StoredByTheRoom(result, device);
        else
            game.StartServers();
        ASSERT_TRUE(game.LaunchToPort());
        ASSERT_TRUE(game.PlayUntil(NothingOwed, 60));
        game.Play(5);
        EXPECT_EQ(SilverOnTheBackend(), silver + doubled);
        EXPECT_EQ(UnpaidOnTheBackend(), 0u);
        EXPECT_TRUE(Agree());
    }
}

// The game is closed in the middle of an online battle, and its room server stores the result only after the next
// start: while she is in port, or while she fights the next battle. That result is paid in the sitting it comes in,
// and the next battle's own, which comes after its reward was taken, is still asked for and paid: nothing waits for
// another start, and the game counts what the backend counts.
TEST_F(OfflineBattleEnd, AResultStoredAfterANewStartIsPaidThenAndTheNextBattleIsPaidToo) {
    ASSERT_NO_FATAL_FAILURE(BackInPortAfterALostRoom());
    for (const bool inPort : {true, false}) {
        SCOPED_TRACE(inPort ? "it comes while she is in port" : "it comes while she fights the next battle");
        // Closed in the middle of an online battle.
        UnsentBattleResults* unsent = &App::Backend().UnsentResults();
        unsent->BeginBattle(false);
        const std::string closed = BattleToken();
        unsent->RoomBattleBegun(false);
        game.engine.reset();
        ASSERT_TRUE(game.LaunchToPort());
        game.Play(2);
        unsent = &App::Backend().UnsentResults();
        const int battles = App::Backend().Battles();
        const Contracts::BattleResult orphan = AWin();
        if (inPort) {
            const int silver = SilverOnTheBackend(), pays = PaidFor(orphan, false);
            StoredByItsRoom(closed, orphan);
            ASSERT_TRUE(game.PlayUntil(NothingOwed, 30)) << "not paid in this sitting";
            EXPECT_EQ(SilverOnTheBackend(), silver + pays);
            EXPECT_TRUE(Agree());
        }

        // The next battle; its reward is taken before its room server's result comes.
        unsent->BeginBattle(false);
        const std::string token = BattleToken();
        unsent->RoomBattleBegun(false);
        if (!inPort) StoredByItsRoom(closed, orphan);
        const Contracts::BattleResult next = AWin();
        Models::BattleAwards::ApplyResult(App::PlayerData(), next);
        unsent->Collect(false, false, true);
        game.Play(3);
        StoredByItsRoom(token, next);
        ASSERT_TRUE(game.PlayUntil(NothingOwed, 60)) << "the next battle's own result was not asked for";
        game.Play(5);
        EXPECT_EQ(UnpaidOnTheBackend(), 0u);
        EXPECT_EQ(App::Backend().Battles(), battles + 2);
        EXPECT_TRUE(Agree());
    }
}

// Her reward is taken before the backend has her battle's result (a slow backend, or a room server that sends its
// kept result again later), and the next battle's reward once both results are there: each battle is paid on the
// terms that its own reward screen showed, whichever of the two was doubled.
TEST_F(OfflineBattleEnd, TwoResultsOwedOnDifferentTermsArePaidEachOnItsOwn) {
    ASSERT_NO_FATAL_FAILURE(BackInPortAfterALostRoom());
    for (const bool firstDoubled : {false, true}) {
        SCOPED_TRACE(firstDoubled ? "doubled, then plain" : "plain, then doubled");
        UnsentBattleResults& unsent = App::Backend().UnsentResults();
        const int silver = SilverOnTheBackend();

        unsent.BeginBattle(false);
        const std::string late = BattleToken();
        unsent.RoomBattleBegun(false);
        // Lost battles, which a win bonus that runs out by the hour leaves alone.
        Contracts::BattleResult first = AWin();
        first.Statistics = {.Win = false, .Kills = 0, .Damage = 400};
        const int shownFirst = PaidFor(first, firstDoubled);
        Models::BattleAwards::ApplyResult(App::PlayerData(), first);
        unsent.Collect(firstDoubled, false, true);
        game.Play(3);

        unsent.BeginBattle(false);
        const std::string token = BattleToken();
        unsent.RoomBattleBegun(false);
        StoredByItsRoom(late, first);
        Contracts::BattleResult second = AWin();
        second.Statistics = {.Win = false, .Kills = 0, .Damage = 700};
        StoredByItsRoom(token, second);
        const int shownSecond = PaidFor(second, !firstDoubled);
        ASSERT_NE(shownFirst, shownSecond);
        Models::BattleAwards::ApplyResult(App::PlayerData(), second);
        unsent.Collect(!firstDoubled, false, true);

        ASSERT_TRUE(game.PlayUntil(NothingOwed, 60));
        game.Play(5);
        EXPECT_EQ(SilverOnTheBackend() - silver, shownFirst + shownSecond)
            << "shown " << shownFirst << " + " << shownSecond;
        EXPECT_EQ(UnpaidOnTheBackend(), 0u);
        EXPECT_TRUE(Agree());
    }
}

// A payment that the backend made, but whose answer the game never heard, is asked for again: nothing is paid twice,
// and the game's copy takes the money that the first one paid.
TEST_F(OfflineBattleEnd, APaymentWhoseAnswerWasLostLeavesTheGameWithWhatItPaid) {
    ASSERT_NO_FATAL_FAILURE(BackInPortAfterALostRoom());

    // Stored and paid on the backend, and the answer lost on its way back.
    const Contracts::BattleResult result = AWin();
    game.StopServers();
    Server::EditStoredPlayer(game.folder.Path() / "server", game.engine->Get<Platform::Device>().Id(), game.clock,
                             [&](Server::Account& account) {
                                 Models::BattleAwards::ApplyResult(account.player, result);
                                 account.player.Update("battleResults", std::vector<Contracts::BattleStoreResult>{
                                                                            {account.player.Now(), result.Ship,
                                                                             result.Mode, result.Statistics}});
                                 Models::ActionRules::PayBattleResults(account.player, {});
                             });
    game.StartServers();
    App::Backend().UnsentResults().PayLater();
    game.Play(25);
    EXPECT_TRUE(Agree());
}

// A ship of the battle that the player's document does not hold (leased out since, say) is left out of the analytics.
TEST_F(OfflineBattleEnd, ShipAnalyticsLeaveOutAShipThatThePlayerDoesNotHold) {
    Models::PlayerData& player = App::PlayerData();
    const Models::JsonValue ships(player.Find("ships"));
    ASSERT_TRUE(player.Update("ships", Models::JsonValue::Parse("{}")).Success);
    EXPECT_NO_THROW(AnalyticsData::ShipSpawn(App::Match(), own.Get()));
    player.Update("ships", ships);
}

// The win bonus is reported by the rewards that it holds; those of an "and" inside it are not counted as its own.
TEST_F(OfflineBattleEnd, TheFinishReportsTheWinBonusByTheRewardsThatItHolds) {
    auto inner = std::make_shared<Models::AndReward>();
    inner->Rewards = {std::make_shared<Models::MoneyReward>(Models::MoneyKinds::Gold, 15)};
    auto bonus = std::make_shared<Models::AndReward>();
    bonus->Rewards = {std::make_shared<Models::MoneyReward>(Models::MoneyKinds::Silver, 500), inner};
    Models::RewardPtr& winBonus = App::CommonData().Awards.WinBonus.Reward;
    const Models::RewardPtr kept = std::exchange(winBonus, bonus);
    ASSERT_TRUE(BackendEx::GetBonusReward());
    AnalyticsData::BattleEnd(App::Match(), AnalyticsData::QuitReason::Normal);
    winBonus = kept;

    std::ifstream analytics(game.folder.Path() / "analytics.jsonl");
    std::string line, finish;
    while (std::getline(analytics, line)) {
        if (line.find("player_battle_finish") != std::string::npos) finish = line;
    }
    const bool silver = finish.find("\"bonus_soft_reward\":500") != std::string::npos ||
                        finish.find("\"bonus_soft_reward\":\"500\"") != std::string::npos;
    EXPECT_TRUE(silver) << finish;
    EXPECT_EQ(finish.find("bonus_hard_reward"), std::string::npos) << finish;
}

// Settings that cannot be made for a battle (static data without its maps, say) take the player back to the port,
// instead of leaving him waiting for a battle that never begins. The reason goes to the log.
// The backend's start-up may run again in the middle of a battle, after a log-in lost for good: she fights on, and
// is not taken to the port, where leaving the room would count as her defeat.
TEST_F(OfflineBattleEnd, ALaterStartUpOfTheBackendLeavesHerInHerBattle) {
    int runs = 0;
    const Subscription watch = App::Backend().Initialized.Subscribe([&] { ++runs; });
    App::Backend().force = true;
    App::Backend().Initialize();
    ASSERT_TRUE(game.PlayUntil([&] { return runs == 1; }));
    game.Play(3);
    EXPECT_TRUE(App::Net().InRoom());
    EXPECT_EQ(App::UI().State(), UIState::Battle);
    EXPECT_FALSE(own->Dead());
}

TEST(BattleStart, WithoutSettingsReturnsToThePort) {
    WholeGame game;
    ASSERT_TRUE(game.LaunchToPort());
    WholeGame::ClosePopups();
    App::CommonData().Maps.clear();
    const int exceptions = Log::ExceptionCount();

    App::GoToBattle(0, 1);
    ASSERT_EQ(App::UI().State(), UIState::WaitTutor);
    EXPECT_TRUE(game.PlayUntil([] { return App::UI().State() == UIState::Main; }, 30));
    game.Play(1);
    EXPECT_EQ(App::UI().State(), UIState::Main);
    EXPECT_FALSE(App::UI().DialogWindow->Showed());
    EXPECT_FALSE(App::Net().Client().InRoom());
    EXPECT_EQ(Log::ExceptionCount(), exceptions);
}

// A participant's ship may come before the participant and her entity: she is bound when the last of them arrives.
TEST_F(OfflineBattleEnd, AShipThatCameFirstIsBoundWhenHerEntityArrives) {
    PlayersHolder& players = App::PlayersHolder();
    constexpr int Late = 42;
    const Player& model = *enemy->Player();
    auto entity = std::make_shared<Moravel::Plugin::BotEntity>(
        std::make_shared<Contracts::ShipEntity>(*model.PlayerEntity()->Ship));
    entity->Team = model.PlayerEntity()->Team;

    int added = 0;
    const Subscription adding = players.ShipAdded.Subscribe([&](Ship& ship) { added += ship.PlayerId() == Late; });
    App::Net().Client().Instantiate("Ship", {0, 0, -600}, {}, {Late});
    App::Net().Client().Instantiate("Player", {}, {}, {std::string("Late"), Late});
    game.Play(0.2);
    Player* late = players.GetPlayerByID(Late);
    ASSERT_TRUE(late && players.GetShipByID(Late));
    EXPECT_EQ(late->Ship(), nullptr);

    players.SpawnPlayer(Late, entity, 0, {0, -600});
    EXPECT_EQ(late->Ship(), players.GetShipByID(Late));
    EXPECT_EQ(added, 1);
}

// The table and the match panel read these every frame, so a participant without figures yet counts nothing.
TEST_F(OfflineBattleEnd, AParticipantWithoutHerEntityOrItsFiguresCountsNothing) {
    constexpr int Late = 43;
    App::Net().Client().Instantiate("Player", {}, {}, {std::string("Late"), Late});
    game.Play(0.2);
    Player* late = App::PlayersHolder().GetPlayerByID(Late);
    ASSERT_TRUE(late);
    const auto countsNothing = [late](const std::string& logged) {
        Log::Feed log;
        EXPECT_EQ(late->Kills(), 0);
        EXPECT_EQ(late->Damage(), 0);
        EXPECT_EQ(std::ranges::count(log.Take(), logged, &Log::Feed::Line::text), 2) << logged;
    };
    countsNothing("NULL : True");

    const Player& model = *enemy->Player();
    auto entity = std::make_shared<Moravel::Plugin::BotEntity>(
        std::make_shared<Contracts::ShipEntity>(*model.PlayerEntity()->Ship));
    App::PlayersHolder().SpawnPlayer(Late, entity, 0, {0, -600});
    ASSERT_EQ(late->PlayerEntity(), entity.get());
    entity->Statistics = nullptr;
    countsNothing("NULL : False");
}

}  // namespace
