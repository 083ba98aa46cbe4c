/*
 * Checks the ship strip of the main menu: which ships each tab lists, in what order, which one
 * gets selected and how the tabs are drawn. The fixture launches to the port and records the ids
 * that the panel selects; tests grant ships by writing player data and then force a tab, which
 * rebuilds the strip from that data. Tests that look at a selection clear the record first where
 * earlier entries would blur the result.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "support/WholeGame.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/UIRoot.h"
// The tabs' look records and the tabs themselves must stand in one file: a second `MainMenuTabs` fails here.
#include "game/App.h"
#include "ui/framework/widgets/LookRecords.h"
#include "ui/port/UIMainMenuShipsPanel.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"

using namespace Quorvane;
using Tab = MainMenuTabs::TabsIndex;

namespace {

struct MainMenuShipList : testing::Test, WholeGame {
    void SetUp() override {
        ASSERT_TRUE(LaunchToPort());
        ASSERT_EQ(App::UI().State(), UIRoot::UIState::Main);
        // The handler is tied to `selections`, and choices made before this line are not recorded.
        App::UI().MainMenu->shipsPanel->ShipSelected.Add(selections, [this](int id) { selected.push_back(id); });
    }

    static UIMainMenuShipsPanel& Ships() { return *App::UI().MainMenu->shipsPanel; }

    /// Owned only in the game's copy of the player: enough for the list.
    static void Give(std::initializer_list<int> ids) {
        auto& player = App::PlayerData();
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // fewer ships than it asked for.
        for (const int id : ids)
            ASSERT_TRUE(player.Update("ships/" + std::to_string(id), player.Common().StateShipData).Success);
    }

    static std::vector<int> Strip() {
        std::vector<int> ids;
        // value() throws for a card without a ship, so a blank card in the strip fails the test at
        // once.
        for (const auto& card : Ships().SpawnedShipSlots()) ids.push_back(card->ShipID().value());
        return ids;
    }

    // Pairs compare by rank first and by power just between equal ranks: (3, 100) stands above (2,
    // 900). An id that the static data lacks throws.
    static std::pair<int, int> RankAndPower(int id) {
        return {App::CommonData().ShipsMap.at(id).Rank, ShipParamsForUI::GetPower(App::PlayerData(), id)};
    }

    Lifetime selections;
    std::vector<int> selected;
};

TEST_F(MainMenuShipList, OpensOnTheShipsForSaleWhileAShipIsLacking) {
    EXPECT_EQ(Ships().CurrentTab(), Tab::Shop);
}

TEST_F(MainMenuShipList, TheHarbourListsOwnedShipsStrongestFirstThenTheWayToTheShipyard) {
    Give({2, 5, 9, 15});
    Ships().ForceTab(Tab::Port);
    const std::vector<int> strip = Strip();
    // Four ships were given; the fifth card is the one that the player owned already.
    ASSERT_EQ(strip.size(), 5u);
    // Neighbours may be equal, so ships that tie in rank and power can stand in either order.
    for (size_t i = 1; i < strip.size(); ++i) EXPECT_GE(RankAndPower(strip[i - 1]), RankAndPower(strip[i]));
    EXPECT_TRUE(Ships().HasShipyardLink());
    // The current ship is selected, by the list itself.
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), App::Backend().Player().CurrentShip);
}

TEST_F(MainMenuShipList, TheShopFeaturesOneShipAndListsTheRestWeakestFirst) {
    Ships().ForceTab(Tab::Shop);
    const std::vector<int> strip = Strip();
    const int featured = Ships()._premiumShipSlot->ShipID().value();
    EXPECT_TRUE(std::ranges::count(UIMainMenuShipsPanel::ForcedShipIds, featured));
    // The featured ship has a slot of its own and must not appear a second time in the strip.
    EXPECT_EQ(std::ranges::count(strip, featured), 0);
    EXPECT_EQ(std::ranges::count(strip, 0), 0) << "an owned ship is not for sale";
    for (size_t i = 1; i < strip.size(); ++i) {
        // The shop is ordered by rank alone, lowest first, unlike the harbour, where power breaks
        // ties.
        EXPECT_LE(App::CommonData().ShipsMap.at(strip[i - 1]).Rank, App::CommonData().ShipsMap.at(strip[i]).Rank);
    }
    // The featured ship is chosen a frame after the strip is built.
    selected.clear();
    Play(0.1);
    // Exactly one selection is expected: a second one would mean that the strip had also chosen a
    // card of its own.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front(), featured);
}

TEST_F(MainMenuShipList, FavouritesShowTheMarkedShipsOrAPromptWhenNoneAre) {
    Ships().ForceTab(Tab::Favorites);
    EXPECT_TRUE(Strip().empty());
    EXPECT_TRUE(Ships()._noFavoritesPanel->IsActive());

    Give({3});
    App::Backend().FavoriteShip(3, true);
    // Forced again although the tab is already open, because the strip has to be rebuilt to take
    // in the new mark.
    Ships().ForceTab(Tab::Favorites);
    EXPECT_EQ(Strip(), std::vector<int>{3});
    EXPECT_FALSE(Ships()._noFavoritesPanel->IsActive());
}

TEST_F(MainMenuShipList, ForcingTheCurrentTabRebuildsAndAnAbsentShipSelectsNothing) {
    int rebuilds = 0;
    Ships()._tabsPanel->TabToggledEvent.Add(selections, [&](Tab) { ++rebuilds; });
    Ships().ForceTab(Tab::Port);
    Ships().ForceTab(Tab::Port);
    // The first call switches from the shop and the second repeats the tab, yet both raise the
    // event.
    EXPECT_EQ(rebuilds, 2);

    selected.clear();
    // No card in the strip carries this id; the call must pass quietly, without a selection or an
    // exception.
    Ships().ForceToggleItem(33);
    EXPECT_TRUE(selected.empty());
    EXPECT_THROW(Ships().Refresh(Tab::Undefined), std::out_of_range);
}

TEST_F(MainMenuShipList, TheChosenTabStandsOutAndTheOthersTurnTowardsIt) {
    using Mode = UIMainMenuTab::TabMode;
    const MainMenuTabs& tabs = Ships()._tabsPanel->tabs;
    // Kept in the order of the tabs from left to right, the same order as `modes` below: a tab
    // before the chosen one points right, a tab after it points left.
    const std::vector<Ref<UIMainMenuTab>> order{tabs.Favorites, tabs.Shop, tabs.Port};
    // The layout draws both inactive sides alike; tell them apart here.
    for (const auto& tab : order) tab->modeImages.tabInactiveRightImage = "anchor";

    const struct {
        Tab chosen;
        std::vector<Mode> modes;  // Favorites, Shop, Port.
    } cases[] = {
        {Tab::Port, {Mode::inactiveRight, Mode::inactiveRight, Mode::active}},
        {Tab::Shop, {Mode::inactiveRight, Mode::active, Mode::inactiveLeft}},
        {Tab::Favorites, {Mode::active, Mode::inactiveLeft, Mode::inactiveLeft}},
    };
    for (const auto& [chosen, modes] : cases) {
        Ships().ForceTab(chosen);
        EXPECT_EQ(Ships().CurrentTab(), chosen);
        for (size_t i = 0; i < order.size(); ++i) {
            const UIMainMenuTab& tab = *order[i];
            const bool active = modes[i] == Mode::active;
            // Picks the picture from the tab's own set, so the check holds even if the tabs have
            // different artwork.
            const Sprite& expected = active                           ? tab.modeImages.tabActiveImage
                                     : modes[i] == Mode::inactiveLeft ? tab.modeImages.tabInactiveLeftImage
                                                                      : tab.modeImages.tabInactiveRightImage;
            EXPECT_EQ(tab.targetGraphic->GetSprite(), expected) << static_cast<int>(chosen) << " " << i;
            // The colour has two values where the picture has three: both inactive sides share
            // one.
            EXPECT_EQ(tab.colorableElement->GetColor(),
                      active ? tab.modeColors.tabActiveColor : tab.modeColors.tabInactiveColor);
        }
    }
    // A value outside the three modes used above has to be refused with an exception instead of
    // leaving the tab with some stale picture.
    EXPECT_THROW(order[0]->SetTabGraphicMode(static_cast<Mode>(3)), std::out_of_range);
}

}  // namespace
