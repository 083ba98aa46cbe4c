#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/widgets/Widget.h"

namespace Platform {

/// How long some content would like to be along one axis, and how short it can bear to be.
struct Extent {
    float preferred = 0;
    float minimum = 0;
};

/// Places the active children of its node, and gives the node the size that they need.
class Layout : public Widget {
public:
    Insets padding;

    /// The node's enabled layout, or null.
    static Layout* Of(const Node& node);
    static bool TakesPart(const RectTransform& child);
    /// Sizes a rectangle and places all that layouts put inside it. Widths are settled first, since the height of a
    /// text depends on its width. `lengthAlong(axis)` is asked once `frame.preferred` is known.
    static void Solve(RectTransform& rect, const std::function<float(int)>& lengthAlong);

protected:
    using Children = std::span<RectTransform* const>;

    /// Both leave the padding out. The children have been measured along the axis.
    virtual Extent Measure(Children children, int axis) const = 0;
    virtual void Arrange(Children children, int axis, float room) = 0;
    /// `offset` runs in reading order: from the left or from the top.
    void Put(RectTransform& child, int axis, float offset, float length) const;

private:
    static void MeasureTree(RectTransform& rect, int axis);
    static void ArrangeTree(RectTransform& rect, int axis);

    std::vector<RectTransform*> _children;  // Valid during one pass only.
    Vec2 _size{};
};

/// A row or a column. Children with `flex` share the room that the others leave; when there is too little, those that
/// take their size from their content give way.
class LineLayout : public Layout {
public:
    bool vertical = false;
    float spacing = 0;
    /// Along the line, and across it.
    Align justify = Align::Start;
    Align align = Align::Center;
    /// Makes every child without a fixed size as wide as the column, or as tall as the row.
    bool stretch = false;

protected:
    Extent Measure(Children children, int axis) const override;
    void Arrange(Children children, int axis, float room) override;

private:
    bool RunsAlong(int axis) const { return axis == static_cast<int>(vertical); }
    float GapsBetween(Children children) const;
    void ArrangeAlong(Children children, int axis, float room) const;
    void ArrangeAcross(Children children, int axis, float room) const;
};

/// Equal cells, filled row by row.
class GridLayout : public Layout {
public:
    /// 0 takes the largest child's; with a number of `columns`, a width of 0 shares out the grid's own.
    Vec2 cellSize{};
    Vec2 spacing{};
    /// 0 is as many as fit.
    int columns = 0;
    /// Set for a grid that grows sideways, column by column.
    int rows = 0;
    Align justify = Align::Center;

protected:
    Extent Measure(Children children, int axis) const override;
    void Arrange(Children children, int axis, float room) override;

private:
    float CellLength(Children children, int axis) const;
    int ColumnsFor(Children children, float width) const;
    int RowsFor(Children children) const;

    int _columnsInUse = 1;
};

}  // namespace Platform
