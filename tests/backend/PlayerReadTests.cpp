#include <gtest/gtest.h>

#include <chrono>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/UnsentBattleResults.h"
#include "backend/actions/Actions.h"
#include "game/App.h"
#include "model/Names.h"
#include "model/rest/RestContracts.h"
#include "support/HoldingProxy.h"
#include "support/WholeGame.h"

namespace Quorvane {
namespace {

constexpr int Silver = 1'000'000;

bool IsRead(const httplib::Request& request) {
    return request.method == "GET" && request.path == "/api/player";
}

/// A request that changes the player, and what it does to her on the backend.
struct Change {
    std::function<bool(const httplib::Request&)> isIt;
    std::function<void(bool& answered)> send;
    int silver = 0;
    int silverChests = 0;
};

/// An action: a silver chest from the orders shop.
Change BuyAChest() {
    return {.isIt =
                [](const httplib::Request& request) {
                    return request.method == "POST" && request.path == "/api/player/action" &&
                           request.body.find(Models::ActionPaths::BuyItem) != std::string::npos;
                },
            .send =
                [](bool& answered) {
                    BuyItemAction(App::PlayerData(), {Models::ShopNames::Orders, "chest_silver"})
                        .Execute(
                            App::Backend(),
                            [&answered](const Models::TransactionResult& result) {
                                EXPECT_TRUE(result.Success) << result.Message;
                                answered = true;
                            },
                            false);
                },
            .silver = -2'000,
            .silverChests = 1};
}

/// One of the requests that are not actions: gold changed for 100 silver.
Change ExchangeGold() {
    return {
        .isIt = [](const httplib::Request& request) { return request.path.starts_with("/api/player/new/exchange/"); },
        .send =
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
        .silver = 100};
}

/// A change and a read of the whole player, each of which the backend serves before the game hears of it.
struct Crossing {
    const char* name;
    Change (*change)();
    /// The read, served before the change and answered after it; else the change, served before the read and answered
    /// after it.
    bool readHeld;
};

void PrintTo(const Crossing& crossing, std::ostream* out) {
    *out << crossing.name;
}

/// A rich captain in the port, whose game reaches the real backend through a proxy that can hold one answer back.
class ThePlayerReadAgain : public testing::TestWithParam<Crossing>, protected WholeGame {
protected:
    void SetUp() override {
        engine.emplace(EngineOptions{.dataDir = folder.Path(), .clock = &clock, .seed = 1});
        StopServers();
        Server::EditStoredPlayer(folder.Path() / "server", engine->Get<Platform::Device>().Id(), clock,
                                 [](Server::Account& account) { account.player.Update("money/silver", Silver); });
        StartServers();
        proxy.emplace(servers->BackendPort());
        engine->Get<Preferences>().SetString("terms_of_use_accepted", "true");
        TutorialProgress().SetCurrentStep(TutorialEnums::Finished);
        RegisterContent(*engine);
        StartGame({.backendUrl = proxy->Url()});
        ASSERT_TRUE(ReachPort());
        Play(0.5);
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

    /// After a late payment the game reads the whole player again.
    static void PayLate() {
        App::Backend().UnsentResults().PayLater();
        App::Backend().UnsentResults().Retry(true);
    }

    std::optional<HoldingProxy> proxy;
};

// Each order of a crossing, forced: the copy ends as the backend's, with the change made once.
TEST_P(ThePlayerReadAgain, NeverLosesNorRepeatsAChangeThatItCrosses) {
    const Change change = GetParam().change();
    const Models::State::Player before = App::Backend().Player();
    int followed = 0;
    const Subscription watch = App::Backend().UnsentResults().Followed.Subscribe([&] { ++followed; });
    bool answered = false;
    if (GetParam().readHeld) {
        proxy->Hold(IsRead);
        PayLate();
        ASSERT_TRUE(LooseUntil([&] { return proxy->AwaitHeld(0); }));
        change.send(answered);
    } else {
        proxy->Hold(change.isIt);
        change.send(answered);
        ASSERT_TRUE(proxy->AwaitHeld());
        PayLate();
    }
    ASSERT_TRUE(SettleAllButTheHeld());
    proxy->Release();
    ASSERT_TRUE(PlayUntil([&] { return answered && followed > 0; }));
    Play(1);

    std::optional<Models::JsonValue> theirs;
    App::Backend().Api().GetPlayer([&](const Models::JsonValue& document) { theirs = document; });
    ASSERT_TRUE(PlayUntil([&] { return theirs.has_value(); }));
    const auto state = Json::Convert<Models::State::Player>(*theirs);
    EXPECT_EQ(state.Money.Silver, before.Money.Silver + change.silver);
    EXPECT_EQ(state.Chests.Silver, before.Chests.Silver + change.silverChests);
    for (const char* path : {"money", "chests"})
        EXPECT_EQ(App::PlayerData().Find(path).Dump(), theirs->Find(path).Dump());
}

INSTANTIATE_TEST_SUITE_P(Crossings, ThePlayerReadAgain,
                         testing::Values(Crossing{"BuyAnsweredBeforeAReadServedBeforeIt", BuyAChest, true},
                                         Crossing{"ReadAnsweredBeforeTheBuy", BuyAChest, false},
                                         Crossing{"ExchangeAnsweredBeforeAReadServedBeforeIt", ExchangeGold, true},
                                         Crossing{"ReadAnsweredBeforeTheExchange", ExchangeGold, false}),
                         [](const testing::TestParamInfo<Crossing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quorvane
