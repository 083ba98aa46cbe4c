/*
 * Drives the reward strip by hand in a bare user interface, without a whole game. Items are
 * spawned into a row, the strip is started and then scrolled by chosen amounts of time, and its
 * position and the order of its children are compared with worked values. The strip moves left and
 * sends each passed item to the end, so a few items make an endless belt.
 */
#include <gtest/gtest.h>

#include "game/App.h"
#include "support/FrameworkUI.h"
#include "ui/port/UIRouletteController.h"
#include "ui/shop/UIChestContentPreviewPrfb.h"
#include "ui/theme/Theme.h"

using namespace Quorvane;

namespace {

struct RewardStrip : testing::Test, FrameworkUI {
    RewardStrip() {
        Boot::PreSpawn<UIChestContentPreviewPrfb>();
        const auto row = Theme::Row(*App::UI().content).Gap(10).At(Anchor::Left);
        strip = &row.With<UIRouletteController>();
        strip->_speed = 300;
        Play(0.1);
    }

    float X() const { return RectTransform::Of(strip->GetNode()).AnchoredPosition().x; }
    std::vector<Node*> Order() const { return strip->GetNode().Children(); }

    UIRouletteController* strip = nullptr;
};

TEST_F(RewardStrip, ScrollsLeftAndMovesEachPassedItemToTheEnd) {
    for (const char* name : {"a", "b", "c"}) strip->SpawnItem({}, name, 100);
    const auto first = Order();
    strip->StartAnim();
    EXPECT_FLOAT_EQ(X(), 120) << "it starts an item and its gap to the right";
    EXPECT_EQ(Order().back(), first.front()) << "with the first item already at the end";

    // At a speed of 300, a time of 0.1 moves the strip by 30: 120 - 30 = 90.
    strip->Scroll(0.1f);
    EXPECT_FLOAT_EQ(X(), 90);
    // Another 210 gives 90 - 210 = -120, beyond the 110 of an item and its gap. The jump waits for
    // the next call, even one of no time: -120 + 110 = -10.
    strip->Scroll(0.7f);
    EXPECT_FLOAT_EQ(X(), -120);
    strip->Scroll(0);  // Past an item and its gap: the strip jumps forward by them.
    EXPECT_FLOAT_EQ(X(), -10);
    EXPECT_EQ(Order().back(), first[1]);
}

// The card's own picture and words, not its frame, show the reward; a copy shows the same.
TEST_F(RewardStrip, EachItemShowsItsRewardsPictureAndWords) {
    // Set before the spawn, which then makes the item and its copy in one call.
    strip->_duplicate = true;
    strip->SpawnItem(Sprite("gold"), "x250", 100);
    ASSERT_EQ(strip->Items().size(), 2u);
    for (const auto& item : strip->Items()) {
        EXPECT_EQ(item->Icon().name, "gold");
        EXPECT_EQ(item->_icon->GetSprite().name, "gold");
        EXPECT_NE(item->_frame->GetSprite().name, "gold");
        EXPECT_EQ(item->Description(), "x250");
        EXPECT_FLOAT_EQ(RectTransform::Of(item->GetNode()).Size().x, 100);
    }
    strip->DespawnAll();
    EXPECT_EQ(Boot::Spawn<UIChestContentPreviewPrfb>(strip->GetNode()).Description(), "")
        << "a reused card starts blank";
}

TEST_F(RewardStrip, DuplicatesKeepTheSequenceTwice) {
    strip->_duplicate = true;
    for (const char* name : {"a", "b", "c"}) strip->SpawnItem({}, name, 100);
    std::vector<Node*> made;  // Each item, then its copy.
    for (const auto& item : strip->Items()) made.push_back(&item->GetNode());
    ASSERT_EQ(made.size(), 6u);
    // Items() lists a, a, b, b, c, c, while the children stand as a, b, c, a, b, c: the originals
    // have the even indices.
    EXPECT_EQ(Order(), (std::vector<Node*>{made[0], made[2], made[4], made[1], made[3], made[5]}));
}

TEST_F(RewardStrip, ClearingStopsIt) {
    for (const char* name : {"a", "b"}) strip->SpawnItem({}, name, 100);
    strip->StartAnim();
    strip->DespawnAll();
    EXPECT_TRUE(strip->Items().empty());
    // Noted after the clearing, so neither passing time nor a direct step may move the strip from
    // here.
    const float stopped = X();
    Play(0.5);
    strip->Next({0, 0});
    EXPECT_FLOAT_EQ(X(), stopped);
}

}  // namespace
