#include <gtest/gtest.h>

#include <chrono>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/UnsentBattleResults.h"
#include "backend/actions/Actions.h"
#include "battle_rules/contracts/BattleResult.h"
#include "battle_rules/contracts/Resolvers.h"
#include "core/CoreServices.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "game/App.h"
#include "model/Names.h"
#include "model/json/DataPath.h"
#include "model/rest/RestContracts.h"
#include "model/state/StateShip.h"
#include "support/HoldingProxy.h"
#include "support/Pointer.h"
#include "support/WholeGame.h"
#include "ui/framework/UIRoot.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/UIShipViewFromShipYard.h"
#include "ui/shop/OfferWindow.h"
#include "ui/shop/UIChestView.h"
#include "ui/shop/UIPriceButton.h"

namespace Quorvane {
namespace {

constexpr int Silver = 1'000'000;

bool IsRead(const httplib::Request& request) {
    return request.method == "GET" && request.path == "/api/player";
}

/// A request that changes or reads the player, as the game sends it.
struct Change {
    std::function<bool(const httplib::Request&)> isIt;
    std::function<void()> send;
    /// Its answer has come and been taken in.
    std::function<bool()> answered;
    /// What it does to her silver and silver chests on the backend; a payment's silver is not told.
    int silver = 0;
    int silverChests = 0;
    bool silverKnown = true;
    /// What more it expects once the backend's document has been read at the end, if anything.
    std::function<void(const Models::JsonValue& theirs)> check;
};

/// The game's clock, which the backend keeps too.
ManualClock* theClock = nullptr;

/// Sends by `send(flag)` a request whose caller sets the flag at its answer.
Change Flagged(std::function<bool(const httplib::Request&)> isIt, std::function<void(bool&)> send, int silver = 0,
               int silverChests = 0) {
    auto flag = std::make_shared<bool>(false);
    return {std::move(isIt), [flag, send = std::move(send)] { send(*flag); }, [flag] { return *flag; }, silver,
            silverChests};
}

/// Whether a request is a player action whose body names `part`.
std::function<bool(const httplib::Request&)> ActionNaming(std::string part) {
    return [part = std::move(part)](const httplib::Request& request) {
        return request.method == "POST" && request.path == "/api/player/action" &&
               request.body.find(part) != std::string::npos;
    };
}

/// An action of the game model, sent with a callback that expects it to succeed; its request's body names `part`.
/// Its silver is not told unless given.
template <class Action, class Data>
Change AnAction(std::string part, Data data, std::optional<int> silver = {}, int silverChests = 0) {
    auto change = Flagged(
        ActionNaming(std::move(part)),
        [data](bool& answered) {
            Action(App::PlayerData(), data)
                .Execute(
                    App::Backend(),
                    [&answered](const Models::TransactionResult& result) {
                        EXPECT_TRUE(result.Success) << result.Message;
                        answered = true;
                    },
                    false);
        },
        silver.value_or(0), silverChests);
    change.silverKnown = silver.has_value();
    return change;
}

/// An action: a silver chest from the orders shop.
Change BuyAChest() {
    return AnAction<BuyItemAction>("chest_silver", Models::BuyItemActionData{Models::ShopNames::Orders, "chest_silver"},
                                   -2'000, 1);
}

/// One of the requests that are not actions: gold changed for 100 silver.
Change ExchangeGold() {
    return Flagged(
        [](const httplib::Request& request) { return request.path.starts_with("/api/player/new/exchange/"); },
        [](bool& answered) {
            using Currency = Rest::ExchangePriceType;
            const Rest::ExchangeResponse* exchange = BackendEx::GetExchanger(Currency::Gold, Currency::Silver);
            ASSERT_TRUE(exchange);
            App::Backend().MakeExchange({exchange->Id, Currency::Gold, Currency::Silver, 100},
                                        [&answered](const Rest::ExchangeRequestResponse& answer) {
                                            EXPECT_TRUE(answer.ExchangeApplied);
                                            answered = true;
                                        },
                                        {});
        },
        100);
}

/// The whole player read again, as after a late payment.
Change ReadThePlayer() {
    auto followed = std::make_shared<int>(0);
    auto watch =
        std::make_shared<Subscription>(App::Backend().UnsentResults().Followed.Subscribe([followed] { ++*followed; }));
    return {IsRead,
            [] {
                App::Backend().UnsentResults().PayLater();
                App::Backend().UnsentResults().Retry(true);
            },
            [followed, watch] { return *followed > 0; }};
}

/// A queue answer, which tells her balances whole: a waiting slot bought for gold.
Change BuyAShipyardSlot() {
    NewUIShipYard& yard = *App::UI().NewUiShipYard;
    auto answers = std::make_shared<int>(0);
    auto watch = std::make_shared<Subscription>(yard.LastResponseUpdated.Subscribe([answers] { ++*answers; }));
    return {[](const httplib::Request& request) { return request.path == "/api/Queue/buySlot"; },
            [&yard] { yard.MoreQueueClicked(); }, [answers, watch] { return *answers > 0; }};
}

/// The job of the shipyard's queue that is running, if one is.
std::optional<Guid> RunningJob() {
    const auto& queue = App::UI().NewUiShipYard->LastResponse();
    if (!queue) return {};
    for (const auto& job : queue->Operations)
        if (job.State == Rest::QueueOperationState::InProgress) return job.OperationId;
    return {};
}

/// The running job finished at once for gold, by the time that is left; the queue's answer tells her balances whole.
Change FinishTheJobForGold() {
    NewUIShipYard& yard = *App::UI().NewUiShipYard;
    auto answers = std::make_shared<int>(0);
    auto watch = std::make_shared<Subscription>(yard.LastResponseUpdated.Subscribe([answers] { ++*answers; }));
    return {[](const httplib::Request& request) { return request.path.ends_with("/skipByGold"); },
            [&yard, job = RunningJob().value_or(Guid())] { yard.SkipForGold(1, job); },
            [answers, watch] { return *answers > 0; }};
}

/// A pack of spare parts for gold, whose answer tells her gold whole.
Change BuySpareParts() {
    UIShipViewFromShipYard& view = *App::UI().ShipViewFromShipYard;
    return {[](const httplib::Request& request) { return request.path.ends_with("/buySparePart"); },
            [&view] {
                view.response.reset();
                view.BuyForGold();
            },
            [&view] { return view.response.has_value(); }};
}

/// Bombs for 10 gold, as much as her first frigate's spare parts cost.
Change BuyBombs() {
    return AnAction<BuyItemAction>("ammo_bomb", Models::BuyItemActionData{Models::ShopNames::Orders, "ammo_bomb"}, 0);
}

/// A battle's result, stored on the backend as an offline battle's is, and then paid: the payment's answer tells her
/// balances whole.
Change PayABattle() {
    auto change = Flagged(ActionNaming(Models::ActionPaths::ApplyBattleResult), [](bool& answered) {
        Contracts::BattleResult result{};
        result.Ship = App::Backend().Player().CurrentShip;
        result.Statistics = {.Win = true, .Kills = 1, .Damage = 900};
        const auto pay = [&answered](const std::string&) {
            App::Backend().ApplyBattleResult(
                [&answered](const Models::TransactionResult& paid) {
                    EXPECT_TRUE(paid.Success) << paid.Message;
                    answered = true;
                },
                false, false);
        };
        App::Backend().Api().SendPost(
            CoreServices::BackendServer() + "api/Battle/apply", Contracts::Serialize(result),
            {{"Accept", "application/x-msgpack"}, {"Idempotency-Key", Guid::New().ToString()}}, pay,
            [](const std::string& error) { ADD_FAILURE() << error; });
    });
    change.silverKnown = false;
    return change;
}

/// Her current ship's hull upgraded, whose end the rule reckons by the clock of whoever runs it; or, while it is
/// upgrading, the upgrade finished at once for gold by the time that is left.
Change UpgradeTheHull() {
    return AnAction<UpgradePartAction>(
        Models::ActionPaths::UpgradePart,
        Models::UpgradePartActionData{App::Backend().CurrentShip(), Models::PartNames::Hull});
}

/// A bronze chest opened: the game replays the backend's roll on its own list of prizes, from which the ships that
/// she owns are left out.
Change OpenABronzeChest() {
    return AnAction<OpenChestAction>(Models::ActionPaths::OpenChest, Models::OpenChestActionData{"bronze", false});
}

/// The same chest opened on its screen, which shows the prize that the backend gave her.
Change OpenABronzeChestOnItsScreen() {
    UIChestView& view = *App::UI().ChestView;
    view.Init(ChestsType::bronze, false, false);
    auto change = Change{ActionNaming(Models::ActionPaths::OpenChest), [&view] { view.StartSpinAnimationEvent(); },
                         [&view] { return !view.WonKey().empty(); }};
    change.silverKnown = false;
    change.check = [&view, before = App::PlayerData().Document()](const Models::JsonValue& theirs) {
        const std::string& won = view.WonKey();
        EXPECT_NE(Models::GetPath(theirs, won).Dump(), Models::GetPath(before, won).Dump())
            << "shown " << won << ", which she did not get";
    };
    return change;
}

/// Her first frigate bought, which is among the bronze chest's prizes while she has none.
Change BuyTheFirstFrigate() {
    auto change = Flagged(
        [](const httplib::Request& request) {
            return request.path == "/api/player/action" && request.body.find("ship_1_buy") != std::string::npos;
        },
        [](bool& answered) {
            App::Backend().BuyShip(
                1,
                [&answered](const Models::TransactionResult& result) {
                    EXPECT_TRUE(result.Success) << result.Message;
                    answered = true;
                },
                false);
        });
    change.silverKnown = false;
    return change;
}

/// No request: the seconds pass while an answer is held, as on a slow line.
template <int Seconds>
Change SecondsPass() {
    return {[](const httplib::Request&) { return false; }, [] { theClock->Advance(TimeSpan::FromSeconds(Seconds)); },
            [] { return true; }};
}

/// The offer that the backend makes to a captain of five to eleven battles, bought in its window: 4,000 silver for
/// 50 gold. The window writes the answer's balances whole.
Change BuyTheOffer() {
    auto bought = std::make_shared<bool>(false);
    auto watch = std::make_shared<Subscription>(
        Messenger::Common().Subscribe<OfferBuyCompleteMessage>([bought] { *bought = true; }));
    return {ActionNaming(Models::ActionPaths::BuyOffer),
            [] {
                auto* window = dynamic_cast<OfferWindow*>(App::PopupWindowService().CurrentPopup());
                ASSERT_NE(window, nullptr);
                Tap(*window->buyButton->button);
            },
            [bought, watch] { return *bought; }, 4'000};
}

/// A new log-in, whose answer holds her whole document.
Change LogIn() {
    return Flagged(
        [](const httplib::Request& request) {
            return request.method == "POST" && request.path.starts_with("/api/auth/");
        },
        [](bool& answered) {
            App::Backend().ReAuth(
                [&answered](bool done, const std::string& why) {
                    EXPECT_TRUE(done) << why;
                    answered = true;
                },
                true);
        });
}

/// Two requests, each of which the backend serves before the game hears of the other: the first is served, and its
/// answer held until the second has been answered.
struct Crossing {
    const char* name;
    Change (*held)();
    Change (*other)();
    /// Written into her record while the servers are down, where the rich captain is not enough.
    void (*onTheBackend)(Server::Account&) = nullptr;
    /// Done in the port before the crossing; whether it was.
    bool (*before)(WholeGame&) = nullptr;
};

void FiveBattlesFought(Server::Account& account) {
    account.player.Update("statistics/battles", 5);
}

/// The offer's window comes up when she is back in the port from a battle (it is not one of those shown at the start);
/// the popups before it are closed.
bool OfferShown(WholeGame& game) {
    Messenger::Common().RaiseEvent<BayLoaded>();
    return game.PlayUntil([] {
        auto* popup = App::PopupWindowService().CurrentPopup();
        if (popup && !dynamic_cast<OfferWindow*>(popup)) popup->Close();
        return dynamic_cast<OfferWindow*>(App::PopupWindowService().CurrentPopup()) != nullptr;
    });
}

/// A job of her first frigate's parts running in the shipyard's queue, and the queue settled.
bool AJobRunning(WholeGame& game) {
    App::UI().NewUiShipYard->Enqueue(1);
    if (!game.PlayUntil([] { return RunningJob().has_value(); })) return false;
    game.Play(2);
    return RunningJob().has_value();
}

std::string HullPath() {
    return Models::ShipPath(App::Backend().CurrentShip(), Models::PartNames::Hull);
}

/// Her hull's upgrade started and answered, and the copy read again, as a replay by its clock asks.
bool HullUpgrading(WholeGame& game) {
    const Change start = UpgradeTheHull();
    start.send();
    if (!game.PlayUntil(start.answered)) return false;
    game.Play(2);
    return App::PlayerData().Read<Models::PartLevelState>(HullPath()).IsUpgrading(App::PlayerData());
}

/// The same, until `Left` seconds of it are left. Of its 60 s, finishing it at once costs 2 gold while more than 30 s
/// are left, and 1 gold after.
template <int Left>
bool HullUpgradingWithSecondsLeft(WholeGame& game) {
    if (!HullUpgrading(game)) return false;
    const auto state = App::PlayerData().Read<Models::PartLevelState>(HullPath());
    game.clock.Advance(state.Time.value() - game.clock.UtcNow() - TimeSpan::FromSeconds(Left));
    return state.IsUpgrading(App::PlayerData());
}

void PrintTo(const Crossing& crossing, std::ostream* out) {
    *out << crossing.name;
}

/// A rich captain in the port, whose game reaches the real backend through a proxy that can hold one answer back. The
/// shipyard has been opened, and the offer of spare parts for her first frigate.
class ThePlayerReadAgain : public testing::TestWithParam<Crossing>, protected WholeGame {
protected:
    void SetUp() override {
        theClock = &clock;
        ASSERT_TRUE(LaunchEditedToPort(
            [](Server::Account& account) {
                account.player.Update("money/silver", Silver);
                account.player.Update("money/gold", Gold);
                account.player.Update("chests/bronze", 1);
                if (GetParam().onTheBackend) GetParam().onTheBackend(account);
            },
            [this] { return proxy.emplace(servers->BackendPort()).Url(); }));
        Play(0.5);

        App::UI().ShowNewShipYard();
        ASSERT_TRUE(PlayUntil([] { return App::UI().NewUiShipYard->isInited && !App::UI().NewUiShipYard->isSyncing; }));
        App::UI().ShowShipViewFromShipYard(FirstFrigate, false);
        App::UI().ShipViewFromShipYard->BuyMorePartsShow();
        ASSERT_TRUE(PlayUntil([] { return !App::UI().ShipViewFromShipYard->priceGold.empty(); }));
        Play(1);
        if (GetParam().before) ASSERT_TRUE(GetParam().before(*this));
    }

    /// A frame that does not wait for the answers that are out, one of which may be held.
    void LooseFrame() {
        engine->Get<Platform::Workers>().WaitForAll();
        clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine->RunFrame(1.0 / 60);
    }
    /// Runs such frames, for up to 20 s of real time.
    [[nodiscard]] bool LooseUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < end) LooseFrame();
        return condition();
    }
    /// Until every request but the held one has been answered, and its answer taken in.
    [[nodiscard]] bool SettleAllButTheHeld() {
        return LooseUntil([this] { return engine->Get<Platform::HttpClient>().InFlight() == 1; });
    }

    std::optional<HoldingProxy> proxy;
    static constexpr int Gold = 100'000;
    static constexpr int FirstFrigate = 1;
};

// Each order of a crossing, forced: once both answers have come, the copy is the backend's, every change made once.
TEST_P(ThePlayerReadAgain, NeverLosesNorRepeatsAChangeThatItCrosses) {
    const Change held = GetParam().held(), other = GetParam().other();
    const Models::State::Player before = App::Backend().Player();
    proxy->Hold(held.isIt);
    held.send();
    ASSERT_TRUE(LooseUntil([&] { return proxy->AwaitHeld(0); }));
    other.send();
    ASSERT_TRUE(SettleAllButTheHeld());
    proxy->Release();
    ASSERT_TRUE(PlayUntil([&] { return held.answered() && other.answered(); }));
    Play(2);

    std::optional<Models::JsonValue> theirs;
    App::Backend().Api().GetPlayer([&](const Models::JsonValue& document) { theirs = document; });
    ASSERT_TRUE(PlayUntil([&] { return theirs.has_value(); }));
    const auto state = Json::Convert<Models::State::Player>(*theirs);
    if (held.silverKnown && other.silverKnown)
        EXPECT_EQ(state.Money.Silver, before.Money.Silver + held.silver + other.silver);
    EXPECT_EQ(state.Chests.Silver, before.Chests.Silver + held.silverChests + other.silverChests);
    for (const char* path : {"money", "chests", "statistics", "ships"})
        EXPECT_EQ(App::PlayerData().Find(path).Dump(), theirs->Find(path).Dump()) << path;
    for (const Change* change : {&held, &other})
        if (change->check) change->check(*theirs);
}

INSTANTIATE_TEST_SUITE_P(
    Crossings, ThePlayerReadAgain,
    testing::Values(
        Crossing{"BuyAnsweredBeforeAReadServedBeforeIt", ReadThePlayer, BuyAChest},
        Crossing{"ReadAnsweredBeforeTheBuy", BuyAChest, ReadThePlayer},
        Crossing{"ExchangeAnsweredBeforeAReadServedBeforeIt", ReadThePlayer, ExchangeGold},
        Crossing{"ReadAnsweredBeforeTheExchange", ExchangeGold, ReadThePlayer},
        Crossing{"BuyAnsweredBeforeAQueueAnswerServedBeforeIt", BuyAShipyardSlot, BuyAChest},
        Crossing{"QueueAnswerAnsweredBeforeTheBuy", BuyAChest, BuyAShipyardSlot},
        Crossing{"ExchangeAnsweredBeforeSparePartsServedBeforeThem", BuySpareParts, ExchangeGold},
        Crossing{"SparePartsAnsweredBeforeTheExchange", ExchangeGold, BuySpareParts},
        Crossing{"ExchangeAnsweredBeforeALogInServedBeforeIt", LogIn, ExchangeGold},
        Crossing{"LogInAnsweredBeforeTheBuy", BuyAChest, LogIn},
        Crossing{"LogInAnsweredBeforeAReadServedBeforeIt", ReadThePlayer, LogIn},
        Crossing{"BuyAnsweredBeforeABattlesPaymentServedBeforeIt", PayABattle, BuyAChest},
        Crossing{"PaymentAnsweredBeforeTheBuy", BuyAChest, PayABattle},
        Crossing{"BombsAnsweredBeforeSparePartsOfTheirPriceServedBeforeThem", BuySpareParts, BuyBombs},
        Crossing{"SparePartsAnsweredBeforeBombsOfTheirPrice", BuyBombs, BuySpareParts},
        Crossing{"BombsAnsweredBeforeAnInstantFinishServedBeforeThem", FinishTheJobForGold, BuyBombs, nullptr,
                 AJobRunning},
        Crossing{"InstantFinishAnsweredBeforeBombs", BuyBombs, FinishTheJobForGold, nullptr, AJobRunning},
        Crossing{"UpgradeAnsweredFiveSecondsLate", UpgradeTheHull, SecondsPass<5>},
        Crossing{"SkipAnsweredTwoSecondsLate", UpgradeTheHull, SecondsPass<2>, nullptr,
                 HullUpgradingWithSecondsLeft<31>},
        Crossing{"SkipWithOneSecondLeftAnsweredAfterTheEnd", UpgradeTheHull, SecondsPass<2>, nullptr,
                 HullUpgradingWithSecondsLeft<1>},
        Crossing{"BuyAnsweredBeforeAnOfferServedBeforeIt", BuyTheOffer, BuyAChest, FiveBattlesFought, OfferShown},
        Crossing{"OfferAnsweredBeforeTheBuy", BuyAChest, BuyTheOffer, FiveBattlesFought, OfferShown},
        Crossing{"ShipBoughtBeforeAChestOpenedBeforeIt", OpenABronzeChest, BuyTheFirstFrigate},
        Crossing{"ChestOpenedBeforeTheShipBought", BuyTheFirstFrigate, OpenABronzeChest},
        Crossing{"ShipBoughtBeforeAChestOpenedOnItsScreenBeforeIt", OpenABronzeChestOnItsScreen, BuyTheFirstFrigate},
        Crossing{"ChestOpenedOnItsScreenBeforeTheShipBought", BuyTheFirstFrigate, OpenABronzeChestOnItsScreen},
        Crossing{"BuySentWhileALogInIsUnderWay", LogIn, BuyAChest}),
    [](const testing::TestParamInfo<Crossing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quorvane
