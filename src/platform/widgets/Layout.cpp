/*
 * Solves a tree of nested layouts, one axis at a time. Measuring runs from the leaves up and
 * leaves a preferred and a minimum length in each frame; arranging runs from the root down and
 * turns them into sizes and corners. The subclasses supply Measure and Arrange for their own
 * children, and place them through Put.
 */
#include "platform/widgets/Layout.h"

#include <algorithm>

#include "platform/widgets/Text.h"

namespace Platform {

Layout* Layout::Of(const Node& node) {
    auto* layout = node.Get<Layout>();
    return layout && layout->IsComponentEnabled() ? layout : nullptr;
}

bool Layout::TakesPart(const RectTransform& child) {
    return !child.ignoreLayout && child.GetNode().IsActive() && !child.GetNode().IsBeingDestroyed();
}

void Layout::Solve(RectTransform& rect, const std::function<float(int)>& lengthAlong) {
    for (int axis = 0; axis < 2; ++axis) {
        // The order is binding: `lengthAlong` may read the measured lengths, and arranging needs
        // the root's size. The second round finds the final widths in the frames.
        MeasureTree(rect, axis);
        rect.frame.size[axis] = lengthAlong(axis);
        ArrangeTree(rect, axis);
    }
}

void Layout::MeasureTree(RectTransform& rect, int axis) {
    Node& node = rect.GetNode();
    const auto fixed = rect.FixedLength(axis);
    Extent content;
    if (Layout* layout = Of(node)) {
        if (axis == 0) {
            // Collected on the first axis and reused for the second and for both arranging steps,
            // so that they all work on the same children.
            layout->_children.clear();
            for (int i = 0; i < node.ChildCount(); ++i) {
                RectTransform& child = RectTransform::Of(node.Child(i));
                if (TakesPart(child)) layout->_children.push_back(&child);
            }
        }
        // Children are measured even if this node's own length is fixed, since Arrange still reads
        // their lengths.
        for (RectTransform* child : layout->_children) MeasureTree(*child, axis);
        content = layout->Measure(layout->_children, axis);
        content.preferred += layout->padding.Total()[axis];
        content.minimum += layout->padding.Total()[axis];
    } else if (auto* text = fixed ? nullptr : node.Get<Text>()) {
        content = axis == 0 ? text->MeasureWidth() : text->MeasureHeight(rect.frame.size.x);
    }

    const float most = axis == 0 ? rect.maxWidth : Math::Infinity;
    // A fixed length skips the limits. Otherwise a text that wants 300 with a `maxWidth` of 200
    // gets 200, and a node without content gets its `minSize`.
    rect.frame.preferred[axis] = fixed.value_or(Math::Clamp(content.preferred, rect.minSize[axis], most));
    rect.frame.minimum[axis] = fixed.value_or(Math::Clamp(content.minimum, rect.minSize[axis], most));
}

void Layout::ArrangeTree(RectTransform& rect, int axis) {
    Layout* layout = Of(rect.GetNode());
    if (!layout) return;
    layout->_size = rect.frame.size;
    // Padding larger than the rectangle leaves a room of 0, not a negative one.
    layout->Arrange(layout->_children, axis, std::max(0.0f, rect.frame.size[axis] - layout->padding.Total()[axis]));
    for (RectTransform* child : layout->_children) ArrangeTree(*child, axis);
}

void Layout::Put(RectTransform& child, int axis, float offset, float length) const {
    // Heights count upwards but offsets run down from the top. In a height of 100 with a top
    // padding of 10, an offset of 20 and a length of 30 give a corner at 40, so the child spans 40
    // to 70.
    const float corner = axis == 0 ? padding.left + offset : _size.y - padding.top - offset - length;
    // The child's own position shifts it without moving its neighbours.
    child.frame.corner[axis] = corner + child.AnchoredPosition()[axis];
    child.frame.size[axis] = length;
    child.frame.scale = 1;
}

}  // namespace Platform
