#include <gtest/gtest.h>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/UnsentBattleResults.h"
#include "battle_rules/contracts/BattleResult.h"
#include "battle_rules/contracts/Resolvers.h"
#include "game/App.h"
#include "model/actions/ActionRules.h"
#include "model/rules/BattleAwards.h"
#include "support/HoldingProxy.h"
#include "support/WholeGame.h"

namespace Quorvane {
namespace {

bool IsUpload(const httplib::Request& request) {
    return request.method == "POST" && request.path == "/api/Battle/apply";
}

/// A captain in the port whose game reaches the real backend through a proxy, which can answer her battle results 500
/// as a backend with a full disk does.
class AResultTheBackendCannotStore : public testing::Test, protected WholeGame {
protected:
    void SetUp() override {
        engine.emplace(EngineOptions{.dataDir = folder.Path(), .clock = &clock, .seed = 1});
        proxy.emplace(servers->BackendPort(), &clock);
        StartTheGame(proxy->Url());
        ASSERT_TRUE(ReachPort());
        Play(0.5);
    }

    Models::JsonValue OnTheBackend() {
        std::optional<Models::JsonValue> document;
        App::Backend().Api().GetPlayer([&](const Models::JsonValue& answer) { document = answer; });
        EXPECT_TRUE(PlayUntil([&] { return document.has_value(); }));
        return document.value_or(Models::JsonValue());
    }

    /// The times at which requests of `method` to `path` came, in seconds of the game's clock.
    std::vector<double> Times(const char* method, const char* path) const {
        std::vector<double> times;
        for (const auto& request : proxy->Requests()) {
            if (request.method == method && request.path == path) times.push_back(request.milliseconds / 1000.0);
        }
        return times;
    }

    std::optional<HoldingProxy> proxy;
};

// The backend answers 500 to an offline battle's result for a minute and a half while the game is also to read the
// player again (after a late payment). The game neither gives up the result nor floods the backend: it waits longer
// after each refusal, and reads the player no more than it must. Once the backend takes the result, it is paid once,
// and the game's copy is the backend's.
TEST_F(AResultTheBackendCannotStore, WaitsLongerAfterEachRefusalAndIsPaidOnceWhenTheBackendTakesIt) {
    Contracts::BattleResult result{};
    result.Ship = App::Backend().Player().CurrentShip;
    result.Statistics = {.Win = true, .Kills = 1, .Damage = 900};

    // What the backend pays for it, as she stands now.
    Models::PlayerData expected(App::CommonData(), clock);
    ASSERT_TRUE(expected.SetUser(OnTheBackend()));
    Models::BattleAwards::ApplyResult(expected, result);
    expected.Update("battleResults", std::vector<Contracts::BattleStoreResult>{
                                         {expected.Now(), result.Ship, result.Mode, result.Statistics}});
    ASSERT_TRUE(Models::ActionRules::PayBattleResults(expected, {false, false}).Success);

    // A late payment, after which the game reads the player again, and the result kept as the read waits.
    UnsentBattleResults& unsent = App::Backend().UnsentResults();
    proxy->Refuse(IsUpload);
    const double start = clock.Milliseconds() / 1000.0;
    unsent.PayLater();
    unsent.Retry(true);
    unsent.Send(Contracts::Serialize(result), {});
    Play(90);

    ASSERT_EQ(unsent.Count(), 1) << "the result was given up";
    std::vector<double> uploads = Times("POST", "/api/Battle/apply");
    const std::vector<double> reads = Times("GET", "/api/player");
    std::erase_if(uploads, [&](double at) { return at < start; });
    const std::size_t readsInTheOutage = std::ranges::count_if(reads, [&](double at) { return at >= start; });
    std::cout << uploads.size() << " results and " << readsInTheOutage << " reads in 90 s of refusals\n";
    // 1, 2, 4, 8, 16 and then 30 s apart.
    EXPECT_LE(uploads.size(), 8u);
    EXPECT_LE(readsInTheOutage, 18u);
    ASSERT_GE(uploads.size(), 5u) << "the result was not sent again";
    for (std::size_t i = 2; i < uploads.size(); ++i) {
        const double before = uploads[i - 1] - uploads[i - 2], now = uploads[i] - uploads[i - 1];
        EXPECT_GE(now + 0.1, std::min(before, 30.0)) << "the wait shrank after refusal " << i;
    }
    EXPECT_GE(uploads.back() - uploads[uploads.size() - 2], 29.0) << "the wait did not grow";

    proxy->Refuse(nullptr);
    ASSERT_TRUE(PlayUntil([&] { return unsent.Count() == 0 && App::Backend().Player().BattleResults.empty(); }, 60));
    Play(15);
    const Models::JsonValue theirs = OnTheBackend();
    EXPECT_EQ(theirs.Find("battleResults").Size(), 0u);
    EXPECT_EQ(theirs.Find("money").Dump(), expected.Find("money").Dump());
    EXPECT_EQ(theirs.Find("statistics").Find("battles").Dump(), expected.Find("statistics").Find("battles").Dump());
    for (const char* path : {"money", "statistics", "battleResults"})
        EXPECT_EQ(App::PlayerData().Find(path).Dump(), theirs.Find(path).Dump()) << path;
}

}  // namespace
}  // namespace Quorvane
