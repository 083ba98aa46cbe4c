#include <gtest/gtest.h>

#include <atomic>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "game/App.h"
#include "model/PlayerData.h"
#include "model/actions/ActionData.h"
#include "model/state/Player.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"
#include "support/HoldingProxy.h"
#include "support/WholeGame.h"
#include "ui/framework/widgets/UIExtensions.h"

namespace Quorvane {
namespace {

constexpr int Second = 8;

bool IsAShipChange(const httplib::Request& request) {
    return request.path == "/api/player/action" &&
           request.body.find(Models::ActionPaths::ChangeCurrentShip) != std::string::npos;
}

/// A captain of two ships in the port, whose game reaches the backend through a proxy that can refuse a request.
struct ChangingShips : testing::Test, WholeGame {
    void SetUp() override {
        ASSERT_TRUE(LaunchEditedToPort(
            [](Server::Account& account) {
                auto& player = account.player;
                ASSERT_TRUE(player.Update("ships/8", player.Common().StateShipData).Success);
            },
            [this] { return proxy.emplace(servers->BackendPort()).Url(); }));
        Play(1);
        first = App::PlayerData().Player().CurrentShip;
        ASSERT_NE(first, Second);
    }

    /// Counted by the proxy's thread; declared first, so that it outlives the proxy.
    std::atomic<int> changes = 0;
    std::optional<HoldingProxy> proxy;
    int first = 0;
};

// The copy takes a new current ship at once and tells the backend after. When the backend refuses that change and the
// captain, who sees the ship as hers, picks it again, the backend is asked again: she sails the ship the port shows.
TEST_F(ChangingShips, AShipPickedAgainAfterARefusedChangeBecomesCurrentOnTheBackend) {
    proxy->Refuse([this](const httplib::Request& request) { return IsAShipChange(request) && ++changes == 1; });
    UIExtensions::ChangeCurrentShip(Second);
    EXPECT_EQ(App::PlayerData().Player().CurrentShip, Second);
    UIExtensions::ChangeCurrentShip(Second);
    Play(3);

    std::optional<Models::JsonValue> theirs;
    App::Backend().Api().GetPlayer([&](const Models::JsonValue& document) { theirs = document; });
    ASSERT_TRUE(PlayUntil([&] { return theirs.has_value(); }));
    EXPECT_EQ(theirs->Find("currentShip").AsInteger(), Second);
    EXPECT_EQ(App::PlayerData().Player().CurrentShip, Second);
    EXPECT_EQ(PresentationServices::MapMenu()->ViewedShip(), Second);
}

}  // namespace
}  // namespace Quorvane
