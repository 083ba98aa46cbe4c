/*
 * Scrolls many contents through a few views. The deque holds the views from left to right, showing
 * consecutive contents, so its ends are the candidates for reuse. `Init` stores the views, `Reset`
 * assigns the first contents, and `OnDrag` moves views from one end to the other. Each move also
 * changes the width of the fitter at the row's start, which keeps the remaining views where they
 * were.
 */
#include "ui/framework/widgets/FixedSizeListHorizontal.h"

namespace Quorvane {

namespace {

constexpr float RecycleMargin = 10;

float BoundOf(const Ref<RectTransform>& bound) {
    return bound ? bound->AnchoredPosition().x : 0;
}

Node& NodeOf(IScrollableListElement& element) {
    return element.CachedRectTransform().GetNode();
}

}  // namespace

void FixedSizeListHorizontal::Init(const std::vector<IScrollableListElement*>& elements) {
    // Only the pointers are stored; the views show nothing new until `Reset`.
    _elements.assign(elements.begin(), elements.end());
}

void FixedSizeListHorizontal::Reset(std::vector<Content> loadedContent) {
    _loadedContent = std::move(loadedContent);
    SizeFitter->SetWidth(0);
    ScrollRectComponent->SetNormalizedPosition({0, 0});
    // Taken after the scroll position is reset, so the next `OnDrag` compares with the new start
    // and not with the old content's position.
    _prevScrollPosition = ListContainer->AnchoredPosition().x;

    for (int i = 0; i < std::ssize(_elements); ++i) {
        Node& node = NodeOf(*_elements[i]);
        // With five views and three contents, views 3 and 4 are switched off and skipped.
        node.SetActive(i < std::ssize(_loadedContent));
        if (!node.IsActive()) continue;
        node.SetParent(&ListContainer->GetNode());
        node.SetLocalScale(Vec3(1));
        // Sibling 0 is the fitter, so view `i` goes to `i + 1`.
        Assign(*_elements[i], i, i + 1);
    }
}

void FixedSizeListHorizontal::OnDrag(Vec2) {
    const float position = ListContainer->AnchoredPosition().x;
    // The row moves left as the user scrolls forwards, so a smaller x means forwards. The stored
    // position is updated even when the next line returns.
    const bool forwards = position < std::exchange(_prevScrollPosition, position);
    // When every content has its own view there is nothing to reuse. The check for empty also lets
    // the recycling methods call `front` and `back`.
    if (_elements.empty() || _loadedContent.size() <= _elements.size()) return;
    // A turn of the wheel can pass several views at once.
    while (forwards ? RecycleFirst() : RecycleLast()) {
    }
}

void FixedSizeListHorizontal::Assign(IScrollableListElement& element, int contentIndex, int siblingIndex) {
    element.ContentIndex = contentIndex;
    element.Apply(_loadedContent.at(contentIndex));
    NodeOf(element).SetSiblingIndex(siblingIndex);
}

Rect FixedSizeListHorizontal::PlaceOf(IScrollableListElement& element) const {
    RectTransform& rect = element.CachedRectTransform();
    const Vec2 size = rect.Size();
    // Adding the row's offset turns a position within the row into one relative to the viewport.
    // Only x and width matter here, so y stays 0.
    return {rect.frame.corner.x + ListContainer->AnchoredPosition().x, 0, size.x, size.y};
}

bool FixedSizeListHorizontal::RecycleFirst() {
    IScrollableListElement& first = *_elements.front();
    IScrollableListElement& last = *_elements.back();
    // With the bound at 0, a right edge at -11 lets the view go, while -10 does not.
    const bool outOfSight = PlaceOf(first).Max().x + RecycleMargin < BoundOf(LeftViewportBound);
    // Stops once the last content is on show, which also ends the loop in `OnDrag`.
    if (!outOfSight || last.ContentIndex + 1 >= std::ssize(_loadedContent)) return false;

    // The content index must be read from `last` before the deque changes. Taking its sibling
    // index puts the view at the row's end.
    Assign(first, last.ContentIndex + 1, NodeOf(last).SiblingIndex());
    GrowFitter(first, 1);
    // The deque has to follow the row's order, or the next pass would examine the wrong view.
    _elements.pop_front();
    _elements.push_back(&first);
    return true;
}

bool FixedSizeListHorizontal::RecycleLast() {
    IScrollableListElement& first = *_elements.front();
    IScrollableListElement& last = *_elements.back();
    // The left edge decides here: with a viewport 600 wide and the bound at 0, a view starting at
    // 601 is reused.
    const bool outOfSight = PlaceOf(last).x > Viewport->Size().x + BoundOf(RightViewportBound);
    if (!outOfSight || first.ContentIndex == 0) return false;

    Assign(last, first.ContentIndex - 1, NodeOf(first).SiblingIndex());
    // One content fewer is hidden on the left, so the fitter gives back the width the view now
    // takes up there.
    GrowFitter(last, -1);
    _elements.pop_back();
    _elements.push_front(&last);
    return true;
}

void FixedSizeListHorizontal::GrowFitter(IScrollableListElement& element, float sign) {
    // A view takes up its width plus one gap: 100 wide with a spacing of 8 makes a step of 108.
    // Without this, the other views would jump sideways by that much.
    const float step = PlaceOf(element).width + ListContainer->GetNode().Require<LineLayout>().spacing;
    SizeFitter->SetWidth(SizeFitter->Size().x + sign * step);
}

}  // namespace Quorvane
