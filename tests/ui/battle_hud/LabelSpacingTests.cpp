/*
 * Feeds LabelSpacing::Spread with tables of rectangles and checks how far each one is lifted, or
 * that it is hidden. A block is a rectangle, a rank of which the lower number keeps its place, and
 * an optional flag for one that must not move. The first test sets labels against each other; the
 * second sets them against HUD panels and the window's edges, which are passed in as further
 * blocks that cannot move.
 */
#include <gtest/gtest.h>

#include "ui/battle_hud/LabelSpacing.h"

using namespace Quorvane;

namespace {

using Block = LabelSpacing::Block;

struct Case {
    const char* name;
    std::vector<Block> blocks;
    /// The lift of each block; a negative one means hidden.
    std::vector<float> lifts;
};

constexpr float MostLift = 100;
constexpr float Gap = LabelSpacing::Gap;

}  // namespace

TEST(LabelSpacing, LiftsTheLessImportantOfTwoLabelsThatWouldCoverEachOther) {
    // Heights grow upwards, so a lift is the top of the obstacle plus Gap, less the label's own
    // bottom. In the case that climbs twice, the third label clears the first at 20, meets the
    // second, whose top is 21 + 20 = 41, and ends with 41 - 5 + Gap. In the last case the third
    // label would need 120 + 2 * Gap, which is past MostLift, so it is hidden.
    const std::vector<Case> cases{
        {"apart, both stay", {{{0, 0, 50, 20}, 10}, {{60, 0, 50, 20}, 5}}, {0, 0}},
        {"edges that touch are no cover", {{{0, 0, 50, 20}, 10}, {{50, 0, 50, 20}, 5}}, {0, 0}},
        {"the farther climbs over the nearer", {{{0, 0, 50, 20}, 300}, {{10, 5, 50, 20}, 100}}, {25 + Gap, 0}},
        {"the one aimed at stays where it is", {{{0, 0, 50, 20}, -1}, {{10, 5, 50, 20}, 100}}, {0, 20 - 5 + Gap}},
        {"three in one place stack",
         {{{0, 0, 50, 20}, 3}, {{0, 0, 50, 20}, 1}, {{0, 0, 50, 20}, 2}},
         {2 * (20 + Gap), 0, 20 + Gap}},
        {"a climb that clears one only to meet another goes on",
         {{{0, 0, 50, 20}, 1}, {{0, 21, 50, 20}, 2}, {{20, 5, 50, 20}, 3}},
         {0, 0, 41 - 5 + Gap}},
        {"the sight is never moved, and the labels keep off it",
         {{{0, 0, 50, 20}, 0, true}, {{0, 0, 50, 20}, -1}},
         {0, 20 + Gap}},
        {"a label with no room within reach is hidden",
         {{{0, 0, 50, 60}, 1}, {{0, 40, 50, 60}, 2}, {{0, 0, 50, 20}, 3}},
         {0, 60 - 40 + Gap, -1}},
    };
    for (const auto& [name, blocks, lifts] : cases) {
        const auto placed = LabelSpacing::Spread(blocks, MostLift);
        ASSERT_EQ(placed.size(), lifts.size()) << name;
        for (size_t i = 0; i < lifts.size(); ++i) {
            if (lifts[i] < 0) {
                EXPECT_TRUE(placed[i].hidden) << name << ", block " << i;
            } else {
                EXPECT_FALSE(placed[i].hidden) << name << ", block " << i;
                EXPECT_FLOAT_EQ(placed[i].lift, lifts[i]) << name << ", block " << i;
            }
        }
    }
}

TEST(LabelSpacing, LabelsKeepOffTheHudsPanelsAndInsideTheWindow) {
    // A window of 400 x 300 pixels, a match panel at its top and a minimap in its top left corner.
    const Vec2 window{400, 300};
    // Both reach the window's top edge, 260 + 40 and 200 + 100 being 300, so a label cannot climb
    // over either without leaving the window.
    const Block panel{{100, 260, 200, 40}, 0, true}, chart{{0, 200, 80, 100}, 0, true};
    const auto withEdges = [&](std::vector<Block> blocks) {
        // Appended after the case's own blocks, so that an index into lifts still finds its block
        // in the result.
        for (const Rect& strip : LabelSpacing::Outside(window)) blocks.push_back({strip, 0, true});
        return blocks;
    };
    const std::vector<Case> cases{
        {"one under the panel stays, and the panel too", withEdges({panel, {{150, 230, 60, 20}, 1}}), {0, 0}},
        {"one that a nearer ship would push onto the panel is hidden",
         withEdges({panel, {{150, 230, 60, 20}, 1}, {{150, 235, 60, 20}, 2}}),
         {0, 0, -1}},
        {"one on the minimap is hidden rather than lifted over it",
         withEdges({chart, {{40, 220, 60, 20}, 1}}),
         {0, -1}},
        {"one that reaches past the side of the window is hidden", withEdges({{{380, 100, 60, 20}, 1}}), {-1}},
        {"one that hangs below the bottom comes up into the window", withEdges({{{200, -8, 60, 20}, 1}}), {8 + Gap}},
    };
    for (const auto& [name, blocks, lifts] : cases) {
        const auto placed = LabelSpacing::Spread(blocks, MostLift);
        // The strips outside come last, and need no check of their own.
        ASSERT_EQ(placed.size(), lifts.size() + 4) << name;
        for (size_t i = 0; i < lifts.size(); ++i) {
            const auto& placement = placed[i];
            if (lifts[i] < 0) {
                EXPECT_TRUE(placement.hidden) << name << ", block " << i;
            } else {
                EXPECT_FALSE(placement.hidden) << name << ", block " << i;
                EXPECT_FLOAT_EQ(placement.lift, lifts[i]) << name << ", block " << i;
            }
        }
    }
}
