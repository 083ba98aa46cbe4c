#include <gtest/gtest.h>

#include <chrono>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/actions/Actions.h"
#include "game/App.h"
#include "game/flows/PortCommands.h"
#include "model/Names.h"
#include "support/LosingProxy.h"
#include "support/WholeGame.h"

namespace Quorvane {
namespace {

constexpr int Silver = 1'000'000;
constexpr int ChestPrice = 2'000;

/// A rich captain in the port, whose game reaches the real backend through a proxy that can lose her requests on the
/// way, or their answers.
class ALosingLine : public testing::Test, protected WholeGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(LaunchEditedToPort([](Server::Account& account) { account.player.Update("money/silver", Silver); },
                                       [this] { return proxy.emplace(servers->BackendPort()).Url(); }));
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

// The count of her offline battles only reads, so an answer to it that never comes cannot have changed her: the copy
// is not read again for it, and that read does not ask for the count once more, and so on without a rest.
TEST_F(ALosingLine, AnOfflineCountThatIsNeverAnsweredLeavesTheCopyBe) {
    proxy->Lose("api/player/offline", "", LosingProxy::Loss::Answer, true);
    const int reads = proxy->Came("GET", "api/player");
    const int counts = proxy->Came("POST", "api/player/offline");
    CheckOfflineBattleCountCommand::Decide();
    Play(3);
    EXPECT_TRUE(proxy->Lost());
    EXPECT_EQ(proxy->Came("POST", "api/player/offline") - counts, 1);
    EXPECT_EQ(proxy->Came("GET", "api/player") - reads, 0);
}

class ALostAnswer : public ALosingLine, public testing::WithParamInterface<LosingProxy::Loss> {};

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
