#include <gmock/gmock.h>

#include <thread>

#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/client/BattleController.h"
#include "battle/client/EventDispatcher.h"
#include "core/analytics/AnalyticsSink.h"
#include "game/App.h"
#include "platform/device/Device.h"
#include "support/StoredPlayer.h"
#include "support/WholeGame.h"
#include "ui/framework/UIRoot.h"

using namespace Quorvane;

namespace {

bool LiveUntil(WholeGame& game, const std::function<bool()>& condition, double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0 && !condition(); --frames) {
        game.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // For the room server's thread.
    }
    return condition();
}

/// Keeps the names of the diagnostics sent.
struct HeardDiagnostics final : IAnalyticsSink {
    std::vector<std::string> names;
    void Diagnostic(const std::string& name, const AnalyticsParams&) override { names.push_back(name); }
    void EventNow(const std::string&, const AnalyticsParams&) override {}
};

// A master client that finds its room still open when the battle starts leaves it for the port, and the start still
// runs its steps, whose timers then find no room and show no battle.
TEST(OnlineStart, ARoomStillOpenAtTheStartIsLeftAndTheStartStillRuns) {
    WholeGame game;
    ASSERT_TRUE(game.LaunchSeasonedToPort(11));
    App::GoToBattle(0, 1);
    ASSERT_TRUE(LiveUntil(game, [] { return App::Match().Started(); }, 180));
    ASSERT_FALSE(App::Net().IsOffline());
    ASSERT_TRUE(App::Net().IsMaster());

    // The room server closes the room itself at the start, so the start that finds it open is handed in here.
    auto& heard = CoreServices::Make<IAnalyticsSink, HeardDiagnostics>();
    App::Net().Client().SetRoomOpen(true);
    App::Net().Client().SetRoomVisible(true);
    App::Match().Battle().Dispatcher().Start(3, {});
    EXPECT_THAT(heard.names, testing::Contains("Dispatcher_OnStart OK"));
    EXPECT_TRUE(LiveUntil(game, [] { return App::UI().State() == UIRoot::UIState::Main; }, 60));
    EXPECT_FALSE(App::Net().Client().InRoom());
    LiveUntil(game, [] { return false; }, 4);
    EXPECT_EQ(App::UI().State(), UIRoot::UIState::Main);
}

}  // namespace
