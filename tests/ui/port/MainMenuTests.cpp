#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "game/App.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/widgets/Widgets.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/cameras/MenuCamera.h"
#include "support/LayoutFaults.h"
#include "support/WholeGame.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/port/DailyAwardService.h"
#include "ui/port/UIMainMenuShipsPanel.h"
#include "ui/port/UIMainMenuWidgets.h"
#include "ui/port/UIPopUpPremium.h"

using namespace Quorvane;
using testing::IsEmpty;
using Status = UIMainMenu::CurrentCorsairPatentStatus;

namespace {

struct MainMenuScreen : testing::Test, WholeGame {
    void SetUp() override {
        ASSERT_TRUE(LaunchToPort());
        ASSERT_EQ(App::UI().State(), UIRoot::UIState::Main);
        ClosePopups();
        Play(0.2);
    }

    static UIMainMenu& Menu() { return *App::UI().MainMenu; }
    static void Write(const std::string& path, int value) {
        ASSERT_TRUE(App::PlayerData().Update(path, value).Success);
    }

    void PressBack() {
        auto& input = engine->Get<Platform::Input>();
        input.InjectKey(Platform::Key::Escape, true);
        Frame();
        input.InjectKey(Platform::Key::Escape, false);
        Frame();
    }
};

TEST_F(MainMenuScreen, CountsItsOwnStartOnTheSharedCounter) {
    EXPECT_EQ(Menu().startCounter->Counter(), 1);
    EXPECT_EQ(UIStartCounter::SharedCounter(), 1) << "a menu started in an earlier test is not counted again";
}

TEST_F(MainMenuScreen, ThePremiumReminderRestsForAWeekAfterAPremiumClick) {
    EXPECT_TRUE(Menu().PremiumNotifier->IsActive()) << "no click was ever stored";
    App::UIManager().TestClick(UIEnums::UIMainMenu_PremiumBuyButton);
    Play(0.1);
    EXPECT_FALSE(Menu().PremiumNotifier->IsActive());

    clock.Advance(TimeSpan::FromDays(7) + TimeSpan::FromMinutes(1));
    Write("experience", App::Backend().Player().Experience);  // Any write refreshes the menu.
    EXPECT_TRUE(Menu().PremiumNotifier->IsActive());

    // The window the reminder calls to tells the bonus, and its back leads back to the port.
    App::UIManager().TestClick(UIEnums::UIMainMenu_PremiumBuyButton);
    Play(0.1);
    ASSERT_TRUE(App::UI().PremiumPopup->Showed());
    EXPECT_NE(App::UI().PremiumPopup->percentsSilverAndExp->GetText().find("% silver"), std::string::npos);
    App::UIManager().TestClick(UIEnums::UIPopUpPremium_BackButton);
    Play(0.5);
    EXPECT_FALSE(App::UI().PremiumPopup->Showed());
    EXPECT_EQ(App::UI().State(), UIRoot::UIState::Main);
}

// The spare-parts badge is up from the first look of the run; a press of its button puts it away for a day.
TEST_F(MainMenuScreen, TheSparePartsBadgeRestsForADayAfterAPress) {
    const auto& buttons = *Menu()._someButtonsWidget;
    Play(6);  // The badges are looked at every five seconds.
    EXPECT_TRUE(buttons.shardNotifier->GetNode().IsActive()) << "never pressed in this run";

    App::UIManager().TestClick(UIEnums::UIMainMenu_ShardsShopButton);
    App::UI().ShowMainMenu();
    Play(6);
    EXPECT_FALSE(buttons.shardNotifier->GetNode().IsActive());

    clock.Advance(TimeSpan::FromDays(1) + TimeSpan::FromMinutes(1));
    Play(6);
    EXPECT_TRUE(buttons.shardNotifier->GetNode().IsActive());
}

TEST_F(MainMenuScreen, TheCorsairPatentReadsTheLongerOneWhenBothAreHeld) {
    const struct {
        int shortAmount, longAmount;
        Status expected;
    } cases[] = {
        {0, 0, Status::notHave},
        {1, 0, Status::shortPeriod},
        {0, 1, Status::longPeriod},
        {2, 1, Status::longPeriod},
    };
    for (const auto& [shortAmount, longAmount, expected] : cases) {
        Write("awards/corsair7/amount", shortAmount);
        Write("awards/corsair21/amount", longAmount);
        EXPECT_EQ(Menu().CorsairStatus(), expected) << shortAmount << " and " << longAmount;
    }
}

// Only gold that is due opens the take-gold window: without a patent, or with today's gold taken, the button stays put.
TEST_F(MainMenuScreen, ThePatentButtonOpensTheTakeGoldWindowOnlyWhenGoldIsDue) {
    Write("awards/corsair7/amount", 0);
    Write("awards/corsair21/amount", 0);
    App::UIManager().TestClick(UIEnums::UIMainMenu_CorsairButton);
    Play(0.5);
    EXPECT_FALSE(App::UI().CorsairTakeGoldPopup->Showed());
    EXPECT_EQ(App::UI().State(), UIRoot::UIState::Main);

    Write("awards/corsair7/amount", 7);
    App::UIManager().TestClick(UIEnums::UIMainMenu_CorsairButton);
    Play(0.5);
    EXPECT_TRUE(App::UI().CorsairTakeGoldPopup->Showed());
    App::UI().CorsairTakeGoldPopup->Hide();
}

// Once the day's gift is taken the daily button counts down to the next one, and no badge is left on it.
TEST_F(MainMenuScreen, TheDailyButtonKeepsNoBadgeOnceTheGiftIsTaken) {
    Node& button = Menu()._headerDailyButton->GetNode();
    const auto badgeShown = [&] {
        const Node* badge = button.FindByName("Badge");
        return badge && badge->IsActiveInTree();
    };
    EXPECT_TRUE(badgeShown()) << "the gift is there to take";
    EXPECT_FALSE(Menu().dailyCounter->GetNode().IsActiveInTree());

    bool taken = false;
    App::DailyAwardService().TakeTodayReward(
        App::PlayerData().Read<int>("awards/daily/day/value"), "test",
        [&](const Models::TransactionResult& result) { taken = result.Success; }, false);
    ASSERT_TRUE(PlayUntil([&] { return taken; }));
    EXPECT_FALSE(badgeShown());
    EXPECT_TRUE(Menu().dailyCounter->GetNode().IsActiveInTree());
    EXPECT_TRUE(Menu().dailyWaitForRewardTxt->GetNode().IsActiveInTree());
}

// The daily panel measures the day counter against the gift that the player runs: the seven-day gift's first, then
// the thirty-day one, which shares the counter.
TEST_F(MainMenuScreen, TheDailyPanelFollowsTheDaysOfTheGiftThatThePlayerRuns) {
    const struct {
        int gift, day;
        bool shown;
    } cases[] = {{1, 6, true}, {1, 8, false}, {2, 8, true}, {2, 27, true}, {2, 28, false}};
    for (const auto& [gift, day, shown] : cases) {
        Write("awards/daily/dailyId", gift);
        Write("awards/daily/day/value", day);
        Frame();
        EXPECT_EQ(Menu().DailyPanelAnchor->IsActive(), shown) << "gift " << gift << ", day " << day;
    }
}

TEST_F(MainMenuScreen, TheBackKeyClosesTheSideMenuAndOtherwiseAsksToLeave) {
    App::UIManager().TestClick(UIEnums::UIMainMenu_showSideMenuButton);
    Play(0.5);
    ASSERT_TRUE(Menu().IsSideMenuShowing());
    PressBack();
    EXPECT_FALSE(Menu().IsSideMenuShowing());
    EXPECT_EQ(App::UI().State(), UIRoot::UIState::Main);
    EXPECT_FALSE(Menu()._backLargeButton->GetNode().IsActive());

    // With the side menu closed the menu leaves the key alone, and the game asks whether to leave.
    bool unhandled = false;
    const Subscription asked = App::BackEvent().NotHandled.Subscribe([&] { unhandled = true; });
    PressBack();
    EXPECT_TRUE(unhandled);
}

TEST_F(MainMenuScreen, LeavingForTheWorkshopSlidesThePanelsAwayAndBack) {
    Ref<RectTransform> dock = Menu().shipsPanel->GetRect();
    const Vec2 shown = dock->AnchoredPosition();
    Menu().HideMenuPanels({});
    Play(0.5);
    EXPECT_LT(dock->AnchoredPosition().y, shown.y - 100);
    Menu().ShowMenuPanels();
    Play(0.5);
    EXPECT_NEAR(dock->AnchoredPosition().y, shown.y, 0.5f);
}

/// The port in a window of each shape that the game suits, and at 1080p and 4K.
struct MainMenuShapes : testing::TestWithParam<glm::ivec2>, WholeGame {
    void SetUp() override {
        Launch(1, GetParam());
        ASSERT_TRUE(ReachPort());
        ClosePopups();
        Play(1);
    }
};

// At 16:9 and 21:9 the ship's panel ran down under the bar of ship cards, which hid its lower edge.
TEST_P(MainMenuShapes, NothingOnItIsCutOrOverlaps) {
    UIMainMenu& menu = *App::UI().MainMenu;
    EXPECT_THAT(LayoutFaults(menu.GetNode()), IsEmpty());
    EXPECT_THAT(LayoutFaults(App::UI().PlayerHeader->GetNode()), IsEmpty());
    EXPECT_THAT(LayoutFaults(App::UI().UIMoneyMain->GetNode()), IsEmpty());
    App::UIManager().TestClick(UIEnums::UIMainMenu_showSideMenuButton);
    Play(0.5);
    EXPECT_THAT(LayoutFaults(menu.GetNode()), IsEmpty());
}

constexpr glm::ivec2 PortShapes[] = {ScreenShapes[0], ScreenShapes[1], ScreenShapes[2], {1920, 1080}, {3840, 2160}};
INSTANTIATE_TEST_SUITE_P(EveryShape, MainMenuShapes, testing::ValuesIn(PortShapes));

// Bad data: a ship missing from the static data has no view to show. The port's ship goes, and the call says why.
TEST_F(MainMenuScreen, AShipThatTheStaticDataLacksIsNotShown) {
    auto& ships = App::CommonData().ShipsMap;
    const int id = ships.begin()->first;
    auto missing = ships.extract(ships.begin());
    try {
        App::MapMenu()->ViewShip(id);
        ADD_FAILURE() << "shown";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "Can't find ShipViewData for ship id = " + std::to_string(id));
    }
    ships.insert(std::move(missing));
    EXPECT_EQ(App::MapMenu()->ViewedShip(), -1);
    Play(0.2);
    EXPECT_TRUE(App::MapMenu()->ShipSlot().Children().empty());
}

// A pinch or the keys A and Z draw the port camera in and out; the mouse wheel over the sea does not.
TEST_F(MainMenuScreen, ThePortCameraZoomsByItsKeysAndNotByTheWheel) {
    const MenuCamera& camera = App::MenuCamera();
    Play(2);
    const auto reach = [&] { return glm::distance(camera.CamSlot().Position(), camera.Pivot().Position()); };
    const float start = reach();

    auto& input = engine->Get<Platform::Input>();
    input.InjectMouseMove(engine->Get<Platform::Widgets>().ScreenSize() * Vec2(0.5f, 0.3f));
    for (int frame = 0; frame < 60; ++frame) {
        input.InjectWheel(-3);
        Frame();
    }
    EXPECT_NEAR(reach(), start, 0.01);

    input.InjectKey(Platform::Key::Z, true);
    Play(1);
    input.InjectKey(Platform::Key::Z, false);
    EXPECT_GT(reach(), start + 1);
}

}  // namespace
