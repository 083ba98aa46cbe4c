/*
 * Lays children out in a grid of equal cells, one axis at a time: column by column when `rows` is
 * set, otherwise row by row. Without `rows`, the width has to be arranged before the height is
 * measured, since that stores `_columnsInUse`, from which `RowsFor` counts the rows.
 */
#include <algorithm>

#include "platform/widgets/Layout.h"

namespace Platform {
namespace {

float LengthOf(int cells, float cell, float gap) {
    // Three cells of 100 with gaps of 10 take 320. No cells would give minus one gap, hence the
    // limit at 0.
    return std::max(0.0f, static_cast<float>(cells) * (cell + gap) - gap);
}

int DivideRoundingUp(std::size_t count, int divisor) {
    return (static_cast<int>(count) + divisor - 1) / divisor;
}

}  // namespace

Extent GridLayout::Measure(Children children, int axis) const {
    // Endless width puts all children in one row, unless `rows` or `columns` is set.
    const int cells = axis == 0 ? ColumnsFor(children, Math::Infinity) : RowsFor(children);
    const float length = LengthOf(cells, CellLength(children, axis), spacing[axis]);
    if (axis == 1 || rows > 0 || (columns > 0 && cellSize.x > 0)) return {length, length};
    // Width can give way here: to nothing where a fixed number of columns stretches, to a single
    // cell where the columns wrap.
    return {length, columns > 0 ? 0 : CellLength(children, 0)};
}

void GridLayout::Arrange(Children children, int axis, float room) {
    float cell = CellLength(children, axis);
    float lead = 0;
    if (axis == 0) {
        _columnsInUse = ColumnsFor(children, room);
        // Shares the room among the columns: 320 with three columns and gaps of 10 gives 330 / 3 -
        // 10 = 100.
        if (columns > 0 && cellSize.x <= 0) cell = (room + spacing.x) / static_cast<float>(columns) - spacing.x;
        lead = (room - LengthOf(_columnsInUse, cell, spacing.x)) * LeadOf(justify);
    }
    for (int i = 0; i < std::ssize(children); ++i) {
        const glm::ivec2 place =
            rows > 0 ? glm::ivec2(i / rows, i % rows) : glm::ivec2(i % _columnsInUse, i / _columnsInUse);
        Put(*children[i], axis, lead + static_cast<float>(place[axis]) * (cell + spacing[axis]), cell);
    }
}

float GridLayout::CellLength(Children children, int axis) const {
    if (cellSize[axis] > 0) return cellSize[axis];
    // Starts at 1, so that children without a size still get a cell of some length.
    float longest = 1;
    for (const RectTransform* child : children) longest = std::max(longest, child->frame.preferred[axis]);
    return longest;
}

int GridLayout::ColumnsFor(Children children, float width) const {
    if (rows > 0) return std::max(1, DivideRoundingUp(children.size(), rows));
    if (columns > 0) return columns;
    // The last cell needs no gap after it, so one is added to the width: 320 fits three cells of
    // 100 with gaps of 10. The 0.01 makes up for rounding.
    const float fitting = (width + spacing.x + 0.01f) / (CellLength(children, 0) + spacing.x);
    // Limited to the number of children before the cast, as infinity has no `int` value.
    return std::max(1, static_cast<int>(std::min(fitting, static_cast<float>(children.size()))));
}

int GridLayout::RowsFor(Children children) const {
    return rows > 0 ? rows : DivideRoundingUp(children.size(), _columnsInUse);
}

}  // namespace Platform
