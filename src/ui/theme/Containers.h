#pragma once

#include <string_view>

#include "ui/theme/Made.h"
#include "ui/theme/Palette.h"

namespace Quorvane::Theme {

/// A bare rectangle that fills its parent. Its children place themselves with `At` or `Stretch`.
Made<Node> Box(Parent parent, std::string_view name = "Box");
/// Children side by side, centred both ways.
Made<Node> Row(Parent parent);
/// Children from the top down, as wide as the column unless they have a width of their own.
Made<Node> Column(Parent parent);
/// Takes up the spare room of a row or column.
Made<Node> Spacer(Parent parent);

/// Columns with a ground. A panel has a brass edge and stops the pointer; a card is an item on a panel; an inset is a
/// dark well in one.
Made<Node> Panel(Parent parent);
Made<Node> Card(Parent parent);
Made<Node> Inset(Parent parent);
/// A row on a translucent ground, for use over the scene.
Made<Node> Plate(Parent parent);

/// Lay a node's own children out, for a template whose root is the row, column or card.
Made<Node> AsRow(Node& node);
Made<Node> AsColumn(Node& node);
Made<Node> AsCard(Node& node);

struct GridOptions {
    /// 0 takes the largest child's; with `columns`, a width of 0 shares out the grid's own.
    Vec2 cell{};
    /// 0 is as many as fit.
    int columns = 0;
    /// Set for a grid that grows sideways.
    int rows = 0;
    float gap = Space::Normal;
};
Made<Node> Grid(Parent parent, const GridOptions& options);

/// The width of a scroll bar's track; the list's content stops this far short of the list's edge.
constexpr float ThumbWidth = 6;
/// What a vertical list keeps free on its right for its bar: rows laid beside the list leave as much, to line up.
constexpr float ScrollGutter = ThumbWidth + Space::Tight;

/// It has no size of its own along the way it scrolls: it takes the spare room of its row or column, or a fixed size.
struct ScrollParts : Adjustable<ScrollView, ScrollParts> {
    Ref<Node> content;
};
ScrollParts ScrollList(Parent parent);
/// Give it a height, or `Flex` it.
ScrollParts ScrollRow(Parent parent);
ScrollParts ScrollGrid(Parent parent, const GridOptions& options);
/// Cuts the view of a list or row of items `item` long and `gap` apart to a whole number of them, so that at rest at
/// its start it shows none of them in part; the room cut off stays empty at its far end.
void ShowWholeItems(const ScrollParts& scroll, float item, float gap);

}  // namespace Quorvane::Theme
