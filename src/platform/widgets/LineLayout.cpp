/*
 * Implements the row and column layout. Along the line, children without `flex` are sized first,
 * those with `flex` share what is left, and `justify` spreads the remainder; across it, each child
 * is sized and aligned by itself. Measure must have filled in the preferred and minimum lengths
 * that these steps read.
 */
#include <algorithm>

#include "platform/widgets/Layout.h"

namespace Platform {
namespace {

/// Sizes the children that have no `flex`, and answers how much room they take.
float SizeRigid(std::span<RectTransform* const> children, int axis, float room) {
    float wanted = 0;
    float yielding = 0;
    for (const RectTransform* child : children) {
        const auto& frame = child->frame;
        // Flexible children count with their minimum, so the rigid ones give way before that is
        // touched.
        wanted += child->flex > 0 ? frame.minimum[axis] : frame.preferred[axis];
        if (child->flex <= 0) yielding += frame.preferred[axis] - frame.minimum[axis];
    }
    // The shortage is shared in proportion to what each child can yield. With 100 (minimum 40) and
    // 60 (minimum 60) in a room of 130, 30 of the 60 that can yield are missing, so the lengths
    // become 70 and 60.
    const float squeeze = yielding > 0 ? (wanted - room) / yielding : 0;
    float used = 0;
    for (RectTransform* child : children) {
        if (child->flex > 0) continue;
        used += child->frame.size[axis] = Math::Lerp(child->frame.preferred[axis], child->frame.minimum[axis], squeeze);
    }
    return used;
}

/// Shares `room` by weight. A child whose share is below its minimum keeps that, and the others share the rest.
float SizeFlexible(std::span<RectTransform* const> children, int axis, float room) {
    // Starts at infinity, so the first pass holds no child at its minimum. In a room of 100 with
    // two weights of 1 and minimums of 70 and 0, the share falls from 50 to 30 and then stays,
    // giving 70 and 30.
    float perWeight = Math::Infinity;
    for (float previous = 0; perWeight != previous;) {
        float weights = 0;
        float left = room;
        for (const RectTransform* child : children) {
            if (child->flex <= 0) continue;
            const bool atMinimum = child->flex * perWeight < child->frame.minimum[axis];
            left -= atMinimum ? child->frame.minimum[axis] : 0;
            weights += atMinimum ? 0 : child->flex;
        }
        previous = perWeight;
        // The share can only fall, so a child once held at its minimum stays held and the loop
        // comes to an end.
        perWeight = std::min(perWeight, weights > 0 ? left / weights : 0);
    }

    float used = 0;
    for (RectTransform* child : children) {
        if (child->flex <= 0) continue;
        const float most = axis == 0 ? child->maxWidth : Math::Infinity;
        // Room that `maxWidth` cuts off is not shared out again; it goes back to the caller as
        // spare.
        used += child->frame.size[axis] = Math::Clamp(child->flex * perWeight, child->frame.minimum[axis], most);
    }
    return used;
}

}  // namespace

Extent LineLayout::Measure(Children children, int axis) const {
    Extent extent;
    if (!RunsAlong(axis)) {
        for (const RectTransform* child : children) {
            extent.preferred = std::max(extent.preferred, child->frame.preferred[axis]);
            extent.minimum = std::max(extent.minimum, child->frame.minimum[axis]);
        }
        return extent;
    }

    float weights = 0;
    float perWeight = 0;
    for (const RectTransform* child : children) {
        extent.minimum += child->frame.minimum[axis];
        if (child->flex > 0) {
            weights += child->flex;
            // The neediest child sets the share for all. Weights of 1 and 2 that prefer 30 and 100
            // need 50 for each weight, so 150 in total.
            perWeight = std::max(perWeight, child->frame.preferred[axis] / child->flex);
        } else {
            extent.preferred += child->frame.preferred[axis];
        }
    }
    const float gaps = GapsBetween(children);
    return {extent.preferred + weights * perWeight + gaps, extent.minimum + gaps};
}

void LineLayout::Arrange(Children children, int axis, float room) {
    if (RunsAlong(axis)) {
        ArrangeAlong(children, axis, room - GapsBetween(children));
    } else {
        ArrangeAcross(children, axis, room);
    }
}

float LineLayout::GapsBetween(Children children) const {
    // The size is unsigned, so taking 1 from an empty list would wrap round to a huge number.
    return children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
}

void LineLayout::ArrangeAlong(Children children, int axis, float room) const {
    float spare = room - SizeRigid(children, axis, room);
    // What is spare now is 0 when flexible children took it all, and negative when even the
    // minimums do not fit; the line then overflows.
    spare -= SizeFlexible(children, axis, spare);

    float offset = spare * LeadOf(justify);
    for (RectTransform* child : children) {
        Put(*child, axis, offset, child->frame.size[axis]);
        offset += child->frame.size[axis] + spacing;
    }
}

void LineLayout::ArrangeAcross(Children children, int axis, float room) const {
    for (RectTransform* child : children) {
        // `fill` stretches a child even against a fixed length, while the layout's `stretch` gives
        // way to `alignSelf` and to a fixed length.
        const bool stretched = child->fill || (stretch && !child->alignSelf && !child->FixedLength(axis));
        const float most = axis == 0 ? child->maxWidth : Math::Infinity;
        // Unstretched children take their preferred length if it fits: with a minimum of 50 and a
        // preferred 100, a room of 80 gives 80.
        const float length = stretched ? std::min(room, most)
                                       : Math::Clamp(room, child->frame.minimum[axis], child->frame.preferred[axis]);
        Put(*child, axis, (room - length) * LeadOf(child->alignSelf.value_or(align)), length);
    }
}

}  // namespace Platform
