/*
 * Checks the popup that follows the purchase of a ship: where its two ways of closing leave the
 * player, and how its animation ends. The set-up reaches the port, clears other popups, gives the
 * player ship 1 and opens the popup for it, while a listener records every ship selected in the
 * harbour. The tests then click through the manager or let the animation play out.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "game/App.h"
#include "model/PlayerData.h"
#include "platform/input/Input.h"
#include "support/WholeGame.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/CelebrationAnimations.h"
#include "ui/port/UIMainMenuShipsPanel.h"

using namespace Quorvane;
using Tab = MainMenuTabs::TabsIndex;

namespace {

struct ShipBoughtPopup : testing::Test, WholeGame {
    void SetUp() override {
        ASSERT_TRUE(LaunchToPort());
        ClosePopups();
        auto& player = App::PlayerData();
        // The ship is put into the player data before the popup opens, so that the popup and the
        // harbour find it owned.
        ASSERT_TRUE(player.Update("ships/1", player.Common().StateShipData).Success);
        App::UI().MainMenu->shipsPanel->ShipSelected.Add(selections, [this](int id) { selected.push_back(id); });
        App::UI().ShowShipBuyedPopup(1);
        Play(0.2);
    }

    static UIPopUpBuyShipSuccess& Popup() { return *App::UI().ShipBuyedPopup; }

    Lifetime selections;
    std::vector<int> selected;
};

TEST_F(ShipBoughtPopup, OkTakesThePlayerToTheNewShipInTheHarbour) {
    ASSERT_TRUE(Popup().Showed());
    // The tree is opened first, so that arriving at the main screen afterwards is a real change of
    // state.
    App::UI().ShowTreeShipyard();
    App::UIManager().TestClick(UIEnums::UIPopUpBuyShipSuccess_OkButton);
    EXPECT_FALSE(Popup().Showed());
    EXPECT_EQ(App::UI().State(), UIRoot::UIState::Main);
    EXPECT_EQ(App::UI().MainMenu->shipsPanel->CurrentTab(), Tab::Port);
    // Asserted rather than expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), 1);
}

TEST_F(ShipBoughtPopup, TheBackgroundOnlyClosesIt) {
    App::UI().ShowTreeShipyard();
    // The same button id with 1 as the second argument stands for the background. It closes the
    // popup but leaves the screen and the selection alone.
    App::UIManager().TestClick(UIEnums::UIPopUpBuyShipSuccess_OkButton, 1);
    EXPECT_FALSE(Popup().Showed());
    EXPECT_EQ(App::UI().State(), UIRoot::UIState::TreeShipyard);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ShipBoughtPopup, TheCardFadesInAndTheShipFliesToItsPlace) {
    auto& conductor = *Popup()._uiPopUpBuyShipSuccessAnimations;
    EXPECT_LT(conductor._mainCanvasGroup->alpha, 0.5f) << "it waits before it starts";
    Play(3);
    EXPECT_FLOAT_EQ(conductor._mainCanvasGroup->alpha, 1);
    const auto& flight = *conductor._shipAnimation;
    EXPECT_FLOAT_EQ(flight._shipCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(flight._shipSiluetCanvasGroup->alpha, 0);
    EXPECT_NE(flight._targetRectTransform->AnchoredPosition(), flight._startPosition);
    for (const auto& line : conductor._shipInfoAnimations) EXPECT_FLOAT_EQ(line->_canvasGroup->alpha, 1);
}

TEST_F(ShipBoughtPopup, EveryPieceThatFliesInComesToRestWhereTheLayoutPutIt) {
    auto& conductor = *Popup()._uiPopUpBuyShipSuccessAnimations;
    std::vector<RectTransform*> pieces{&*conductor._shipAnimation->_targetRectTransform,
                                       &*conductor._uiGetButtonAnimation->rectTransform};
    for (const auto& line : conductor._shipInfoAnimations) pieces.push_back(&*line->_targetRectTransform);
    // The places are noted while the animation still waits to start, and compared after it has run
    // its course. A flight that stops short or overshoots its place shows up as a distance.
    std::vector<Vec2> laidOut;
    for (const RectTransform* piece : pieces) laidOut.push_back(piece->AnchoredPosition());

    Play(4);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_LT(glm::distance(pieces[i]->AnchoredPosition(), laidOut[i]), 0.01f) << "piece " << i;
    }
}

}  // namespace
