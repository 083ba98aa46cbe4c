/*
 * Makes the rectangles, rows, columns, grids and scroll views that the rest of the theme is built
 * from. `Box` is the root of them: it adds a child with a rect, and the `As` functions put a
 * layout on such a node or on a template's own. The scroll functions share `Scroll`, which builds
 * viewport, content and bar, and then lay out the content node. `ShowWholeItems` adds a component
 * that trims the viewport afterwards.
 */
#include "ui/theme/Containers.h"

#include <algorithm>
#include <cmath>

#include "ui/theme/Displays.h"

namespace Quorvane::Theme {
namespace {

// Set both ways, so that a scroll view without a size of its own does not shrink to nothing.
constexpr float LeastScrollLength = 120;

/// Keeps a scroll view's viewport to a whole number of its items, each frame, as its room may change with the window.
class WholeItemsInView : public Component {
public:
    // Both are measured along the way the view scrolls. An `item` of 0 leaves the viewport alone.
    float item = 0, gap = 0;

protected:
    void OnLateFrame() override {
        auto* view = GetNode().Get<ScrollView>();
        if (!view || item <= 0) return;
        const int axis = view->vertical ? 1 : 0;
        // The bar's gutter lies at the right of a list and below a row, as `Scroll` sets it.
        const Insets margin = view->vertical ? Insets(0, 0, ScrollGutter, 0) : Insets(0, 0, 0, ScrollGutter);
        const float room = RectTransform::Of(GetNode()).Size()[axis] - margin.Total()[axis];
        // The last item has no gap after it, so one gap is added to the room before dividing. Room
        // 500, item 90 and gap 10 give 510 / 100, so 5 items, which take 490 and leave a cut of
        // 10. When not even one fits, one is still counted and the cut is 0.
        const float whole = std::max(1.0f, std::floor((room + gap) / (item + gap)));
        const float cut = std::max(0.0f, room - (whole * (item + gap) - gap));
        // Skips the viewport while nothing changes. `_cut` starts at 0, which matches the insets
        // that `Scroll` gave it.
        if (cut == _cut) return;
        _cut = cut;
        // Starts from the bare margin each time, so that cuts do not add up.
        Insets inset = margin;
        (view->vertical ? inset.bottom : inset.right) += cut;
        view->viewport->Stretch(inset);
    }

private:
    float _cut = 0;
};

void AddGrid(Node& node, const GridOptions& options) {
    auto& grid = node.Add<GridLayout>();
    grid.cellSize = options.cell;
    grid.columns = options.columns;
    grid.rows = options.rows;
    grid.spacing = Vec2(options.gap);
}

ScrollParts Scroll(Parent parent, bool vertical) {
    const auto root = Box(parent, "Scroll").MinWidth(LeastScrollLength).MinHeight(LeastScrollLength).Fill();
    const auto* line = parent.GetNode().Get<LineLayout>();
    // Only in a line that runs the way the view scrolls does it take the spare room.
    if (line && line->vertical == vertical) root.Flex();

    auto& view = root.With<ScrollView>();
    view.vertical = vertical;
    const float gutter = ScrollGutter;
    view.viewport = Box(root, "Viewport")
                        .Stretch(vertical ? Insets(0, 0, gutter, 0) : Insets(0, 0, 0, gutter))
                        .With<Mask>()
                        .GetRect();

    const auto content = Box(view.viewport, "Content");
    view.content = content.GetRect();
    view.content->SetPivot(Anchor::TopLeft);
    // A list's content spans the viewport's top edge and grows down; a row's content spans the
    // left edge and grows to the right.
    view.content->SetAnchors(vertical ? Anchor::TopLeft : Anchor::BottomLeft,
                             vertical ? Anchor::TopRight : Anchor::TopLeft);

    const auto track = Box(root, "Track");
    // This corner suits both ways: a narrowed track keeps to the right edge of a list, or to the
    // bottom edge of a row.
    track.GetRect().SetPivot(Anchor::BottomRight);
    vertical ? track.Width(ThumbWidth) : track.Height(ThumbWidth);
    view.thumb = Skin(track, "rounded").Tint(Colors::Brass.WithAlpha(0.6f)).Hidden().GetRect();
    return {view, content};
}

}  // namespace

Made<Node> Box(Parent parent, std::string_view name) {
    Node& node = parent.GetNode().AddChild(std::string(name));
    node.Add<RectTransform>();
    return node;
}

Made<Node> AsRow(Node& node) {
    RectTransform::Of(node);
    node.Add<LineLayout>();
    return Made<Node>(node).Gap(Space::Normal).Justify(Align::Center);
}

Made<Node> AsColumn(Node& node) {
    RectTransform::Of(node);
    node.Add<LineLayout>().vertical = true;
    return Made<Node>(node).Gap(Space::Normal).StretchItems();
}

Made<Node> AsCard(Node& node) {
    // `AsColumn` has set a gap already; the one given here replaces it.
    return AsColumn(node).Background("card").Pad(Space::Normal).Gap(Space::Tight);
}

Made<Node> Row(Parent parent) {
    return AsRow(*Box(parent, "Row"));
}

Made<Node> Column(Parent parent) {
    return AsColumn(*Box(parent, "Column"));
}

Made<Node> Spacer(Parent parent) {
    return Box(parent, "Spacer").Flex();
}

Made<Node> Panel(Parent parent) {
    return Column(parent).Named("Panel").Background("panel").BlocksPointer().Pad(Space::Wide);
}

Made<Node> Card(Parent parent) {
    return AsCard(*Box(parent, "Card"));
}

Made<Node> Inset(Parent parent) {
    return Column(parent).Named("Inset").Background("inset").Pad(Space::Normal).Gap(Space::Tight);
}

Made<Node> Plate(Parent parent) {
    return Row(parent).Named("Plate").Background("plate").Pad({Space::Normal, Space::Tight}).Gap(Space::Tight);
}

Made<Node> Grid(Parent parent, const GridOptions& options) {
    const auto grid = Box(parent, "Grid");
    AddGrid(*grid, options);
    return grid;
}

ScrollParts ScrollList(Parent parent) {
    const auto scroll = Scroll(parent, true);
    AsColumn(*scroll.content).Gap(Space::Tight);
    return scroll;
}

ScrollParts ScrollRow(Parent parent) {
    const auto scroll = Scroll(parent, false);
    // Replaces the row's centring across, so the items take the height of the content.
    AsRow(*scroll.content).StretchItems();
    return scroll;
}

void ShowWholeItems(const ScrollParts& scroll, float item, float gap) {
    // Each call adds another component, so call it once for a view. `gap` has to equal the gap of
    // the content's layout, or the cut falls inside an item.
    auto& whole = scroll.GetNode().Add<WholeItemsInView>();
    whole.item = item;
    whole.gap = gap;
}

ScrollParts ScrollGrid(Parent parent, const GridOptions& options) {
    // A grid with `rows` set grows sideways, so it scrolls that way; otherwise it scrolls down.
    const auto scroll = Scroll(parent, options.rows == 0);
    AddGrid(*scroll.content, options);
    return scroll;
}

}  // namespace Quorvane::Theme
