#include <gtest/gtest.h>

#include <chrono>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/actions/Actions.h"
#include "game/App.h"
#include "model/Names.h"
#include "support/LosingProxy.h"
#include "support/WholeGame.h"

namespace Quorvane {
namespace {

constexpr int Silver = 1'000'000;
constexpr int ChestPrice = 2'000;

/// A rich captain in the port, whose game reaches the real backend through a proxy that can lose her requests on the
/// way, or their answers.
class ALostAnswer : public testing::TestWithParam<LosingProxy::Loss>, protected WholeGame {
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
        Play(1);
    }

    /// A silver chest bought as the shop buys it; the result goes to `result`.
    void BuyAChest(std::optional<Models::TransactionResult>& result) {
        BuyItemAction(App::PlayerData(), {Models::ShopNames::Orders, "chest_silver"})
            .Execute(App::Backend(), [&result](const Models::TransactionResult& answer) { result = answer; }, true);
    }

    Models::JsonValue OnTheBackend() {
        std::optional<Models::JsonValue> document;
        App::Backend().Api().GetPlayer([&](const Models::JsonValue& answer) { document = answer; });
        EXPECT_TRUE(PlayUntil([&] { return document.has_value(); }));
        return document.value_or(Models::JsonValue());
    }

    void ExpectTheCopyIsTheBackends(int chests) {
        const Models::JsonValue theirs = OnTheBackend();
        const auto state = Json::Convert<Models::State::Player>(theirs);
        EXPECT_EQ(state.Money.Silver, Silver - chests * ChestPrice);
        EXPECT_EQ(state.Chests.Silver, chests);
        for (const char* path : {"money", "chests", "statistics", "ships"})
            EXPECT_EQ(App::PlayerData().Find(path).Dump(), theirs.Find(path).Dump()) << path;
    }

    std::optional<LosingProxy> proxy;
};

// The answer to her tap is lost after the backend bought the chest, or the tap itself is held on the way until the
// game has given up on it and reaches the backend only later. Either way she has bought one chest, sees it, and is
// told that it was bought; a second tap buys a second.
TEST_P(ALostAnswer, BuysOnceInThePlayersEyes) {
    ASSERT_EQ(App::Backend().Player().Chests.Silver, 0);
    proxy->Lose("api/player/action", "chest_silver", GetParam());
    std::optional<Models::TransactionResult> first;
    BuyAChest(first);
    ASSERT_TRUE(PlayUntil([&] { return first.has_value(); }));
    EXPECT_TRUE(proxy->Lost());
    EXPECT_TRUE(first->Success) << "a chest that the backend sold was reported unsold: " << first->Message;
    Play(2);
    // What was held on the way arrives at last.
    if (GetParam() == LosingProxy::Loss::Request) EXPECT_NE(proxy->Deliver(), "");
    Play(2);
    EXPECT_EQ(App::Backend().Player().Chests.Silver, 1);
    ExpectTheCopyIsTheBackends(1);

    std::optional<Models::TransactionResult> second;
    BuyAChest(second);
    ASSERT_TRUE(PlayUntil([&] { return second.has_value(); }));
    EXPECT_TRUE(second->Success) << second->Message;
    Play(2);
    ExpectTheCopyIsTheBackends(2);
}

INSTANTIATE_TEST_SUITE_P(Losses, ALostAnswer, testing::Values(LosingProxy::Loss::Answer, LosingProxy::Loss::Request),
                         [](const testing::TestParamInfo<LosingProxy::Loss>& info) {
                             return info.param == LosingProxy::Loss::Answer ? "AnswerLostAfterTheBackendServedIt"
                                                                            : "RequestHeldUntilTheGameGaveItUp";
                         });

}  // namespace
}  // namespace Quorvane
