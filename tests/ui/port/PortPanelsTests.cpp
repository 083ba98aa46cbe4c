/*
 * Runs the money panels and the player header inside a whole game that has been launched as far as
 * the port. Each test writes a balance or an experience value into the player data by its path and
 * then reads the text that the widgets show. A money panel reacts to that write by itself, so only
 * the end of a count-up has to be waited for, while the header is redrawn by an explicit call.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "game/App.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "support/WholeGame.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/UIProgressBarMove.h"

using namespace Quorvane;

namespace {

struct PortPanels : testing::Test, WholeGame {
    void SetUp() override { ASSERT_TRUE(LaunchToPort()); }

    static UIMoney& Panel() { return *App::UI().UIMoneyMain; }
    // A failed assertion in here leaves only this helper: the failure is recorded, but the calling
    // test runs on.
    static void SetSilver(int silver) { ASSERT_TRUE(App::PlayerData().Update("money/silver", silver).Success); }
    static std::string Shown() { return Panel()._silverCount->GetText(); }
};

// A float holds every whole number only up to 2^24: 16,777,217 would have shown as 16,777,216.
TEST_F(PortPanels, LargeBalancesCountUpToTheExactFigure) {
    for (const int balance : {16'777'217, 20'000'001, 2'147'483'647}) {
        SetSilver(balance);
        ASSERT_TRUE(PlayUntil([] { return !Panel().IsCounting(UIMoney::Silver); }, 5));
        EXPECT_EQ(Shown(), std::to_string(balance));
        EXPECT_EQ(Panel().DisplayValue(UIMoney::Silver), balance);
    }
}

TEST_F(PortPanels, ARiseCountsUpInSmallStepsAndAFallShowsAtOnce) {
    const int start = App::Backend().Player().Money.Silver;
    SetSilver(start + 9);
    // 9 over 1.8 s in steps of 0.02 s would be 0.1 a step: the smallest step is 0.5.
    EXPECT_DOUBLE_EQ(Panel().UpdateStep(UIMoney::Silver), 0.5);
    EXPECT_TRUE(Panel().IsCounting(UIMoney::Silver));
    EXPECT_LT(Panel().DisplayValue(UIMoney::Silver), start + 9);

    // No time passes before the checks below, so the fall has to end the running count within the
    // update itself.
    SetSilver(start - 100);
    EXPECT_FALSE(Panel().IsCounting(UIMoney::Silver));
    EXPECT_EQ(Shown(), std::to_string(start - 100));
}

TEST_F(PortPanels, AHiddenPanelShowsARiseAtOnce) {
    UIMoney& shipyardPanel = *App::UI().UIMoney;
    ASSERT_FALSE(shipyardPanel.IsEnabled());
    SetSilver(App::Backend().Player().Money.Silver + 700);
    EXPECT_FALSE(shipyardPanel.IsCounting(UIMoney::Silver));
    EXPECT_EQ(shipyardPanel._silverCount->GetText(), std::to_string(App::Backend().Player().Money.Silver));
}

TEST_F(PortPanels, TheCounterHoldsStillWhileTheChestSpins) {
    const int start = App::Backend().Player().Money.Silver;
    // The pause has to be on before the balance changes, or the count-up would already have begun.
    App::UI().PauseMoneyUpdate = true;
    SetSilver(start + 5000);
    Play(3);
    EXPECT_EQ(Shown(), std::to_string(start));
    App::UI().PauseMoneyUpdate = false;
    ASSERT_TRUE(PlayUntil([] { return !Panel().IsCounting(UIMoney::Silver); }, 5));
    EXPECT_EQ(Shown(), std::to_string(start + 5000));
}

TEST_F(PortPanels, ThePlayerHeaderShowsTheWayToTheNextLevelAndAFullBarAtTheLast) {
    UIPlayerHeader& header = *App::UI().PlayerHeader;
    const auto& levels = App::CommonData().Levels;
    ASSERT_GT(levels.size(), 2u);
    // Integer division drops half a point when the level's experience is odd, hence the tolerance
    // on the bar below.
    const int halfway = levels.at(1).Exp / 2;
    ASSERT_TRUE(App::PlayerData().Update("experience", halfway).Success);
    header.UpdatePlayerPanel();
    EXPECT_EQ(header.rank->GetText(), "Level 1");
    EXPECT_EQ(header.experience->GetText(), fmt::format(" {}/{}", halfway, levels.at(1).Exp));
    EXPECT_NEAR(header.progressBar->Progress, 0.5f, 0.01f);

    // The map is ordered by level, so its last entry is the top level. Experience 1000 beyond it
    // is shown capped, as last/last.
    const int last = levels.rbegin()->second.Exp;
    ASSERT_TRUE(App::PlayerData().Update("experience", last + 1000).Success);
    header.UpdatePlayerPanel();
    EXPECT_EQ(header.experience->GetText(), fmt::format(" {}/{}", last, last));
    EXPECT_FLOAT_EQ(header.progressBar->Progress, 1);
}

}  // namespace
