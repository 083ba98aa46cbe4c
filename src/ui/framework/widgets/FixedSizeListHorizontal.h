#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class IUICustomizationElementContent;

/// One of the views that a `FixedSizeListHorizontal` reuses.
class IScrollableListElement {
public:
    virtual ~IScrollableListElement() = default;

    /// Which of the list's contents it shows.
    int ContentIndex = 0;

    virtual RectTransform& CachedRectTransform() = 0;
    virtual void Apply(const std::shared_ptr<IUICustomizationElementContent>& content) = 0;
};

/// Shows a long row of contents through a few views, moving the one that scrolls out to the other end. The views belong
/// to the caller and must outlive the list. The layout connects the scroll view's `ValueChanged` to `OnDrag`.
class FixedSizeListHorizontal : public Component {
public:
    using Content = std::shared_ptr<IUICustomizationElementContent>;

    // Set by the layout.
    Ref<ScrollView> ScrollRectComponent;
    Ref<RectTransform> Viewport;
    /// A row: the scroll view's content.
    Ref<RectTransform> ListContainer;
    /// The row's first child, as wide as the contents that have scrolled out to the left.
    Ref<RectTransform> SizeFitter;
    /// Their anchored x says how far beyond the viewport's edges a view is reused. Both are optional.
    Ref<RectTransform> LeftViewportBound;
    Ref<RectTransform> RightViewportBound;

    void Init(const std::vector<IScrollableListElement*>& elements);
    void Reset(std::vector<Content> loadedContent);
    const std::vector<Content>& LoadedContent() const { return _loadedContent; }
    /// `index` counts the views from the left.
    void ApplyOnIndex(int index, const Content& data) { _elements.at(index)->Apply(data); }
    void OnDrag(Vec2 newValue = {});

private:
    void Assign(IScrollableListElement& element, int contentIndex, int siblingIndex);
    /// Where a view lies, from the viewport's left edge.
    Rect PlaceOf(IScrollableListElement& element) const;
    /// Each answers false when nothing had to move.
    bool RecycleFirst();
    bool RecycleLast();
    void GrowFitter(IScrollableListElement& element, float sign);

    std::deque<IScrollableListElement*> _elements;
    std::vector<Content> _loadedContent;
    float _prevScrollPosition = 0;
};

}  // namespace Quorvane
