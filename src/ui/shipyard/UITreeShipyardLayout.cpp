/*
 * Builds the nodes of the shipyard's tree screen: the page with its scrolling row of columns, a
 * rank's column, the cell of link lines and the two columns that frame the ranks. Each Lay fills
 * the references that its component declares and leaves the content, such as rank numbers and link
 * modes, to be set later. The page names its prefabs by string and creates no column itself. The
 * columns stand side by side without a gap, so they share RankHeight and RowHeight to keep their
 * rows level.
 */
#include "ui/shipyard/UITreeShipyard.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

constexpr float RowHeight = UITreeShipyardShipSlot::Size.y;
constexpr float RankHeight = 64, LinkWidth = 56, Line = 4;
/// Room for the figures panel, so that the last rank can be scrolled out from under it.
constexpr float TrailingWidth = 520;

Color LineColor() {
    return Colors::Brass.Scaled(0.6f);
}

}  // namespace

void Lay(UITreeShipyard& tree, Node& root) {
    tree._columnPrefab = {"UITreeShipyardColumn"};
    tree._typesColumnPrefab = {"UITreeShipyardTypesColumn"};
    tree._emptyColumnPrefab = {"UITreeShipyardEmptyColumn"};
    tree._slotPrefab = {"UITreeShipyardShipSlot"};
    tree._linkSlotPrefab = {"UITreeShipyardCategoryLinkSlot"};

    const auto page = Screen(root, {.title = "tree_title", .belowHeader = true});
    tree._backToMainButton = page.backButton;
    const auto scroll = ScrollRow(page.content).Flex();
    tree._freeSpaceButton = HitArea(scroll);
    // The hit area is created after the scroll's content, so it has to move to the front of the
    // sibling order to lie beneath the cards. Left last, it would take their taps.
    tree._freeSpaceButton->GetNode().SetAsFirstSibling();
    tree._columnsContainer = Made<Node>(*scroll.content).Gap(0).StretchItems();
    tree._toggleGroup = tree._columnsContainer->Add<ToggleGroup>();
}

void Lay(UITreeShipyardColumn& column, Node& root) {
    const auto lines = AsColumn(root).Gap(0).Pad(0);
    column._backColor = Wash(lines, Colors::Night.WithAlpha(0.35f));
    column._rankText = Title(Row(lines).Height(RankHeight)).Tint(Colors::Gold).Outlined();
    column._rows.reserve(3);
    // The rows share a screen taller than 16:9 rather than leave its lower part bare.
    for (int row = 0; row < 3; ++row) {
        // The minimum height and Flex match the rows of LayTypesColumn; change both together, or
        // the names drift away from their rows.
        column._rows.emplace_back(
            Row(lines).Named("Row").MinHeight(RowHeight).Flex().Gap(0).Justify(Align::Start).GetNode());
    }
}

void Lay(UITreeShipyardCategoryLinkSlot& link, Node& root) {
    // As tall as its row, so that the lines up and down meet the next rows' lines.
    Made<Node>(root).Width(LinkWidth).MinHeight(RowHeight).Fill();
    const auto box = Box(root, "Links");
    // The anchors span the line's length and the size adds only its thickness, hence the 0 on the
    // long axis. In a row 240 high, the line up runs from 120 to 240 and is 4 wide.
    const auto line = [&](Vec2 min, Vec2 max, Vec2 size) {
        const auto wash = Wash(box, LineColor());
        wash.GetRect().SetAnchors(min, max);
        wash.GetRect().SetSizeDelta(size);
        return wash;
    };
    // From the middle to an edge, however tall the row.
    link._upLinkLine = line({0.5f, 0.5f}, {0.5f, 1}, {Line, 0});
    link._downLinkLine = line({0.5f, 0}, {0.5f, 0.5f}, {Line, 0});
    link._leftLinkLine = line({0, 0.5f}, {0.5f, 0.5f}, {0, Line});
    link._rightLinkLine = line({0.5f, 0.5f}, {1, 0.5f}, {0, Line});
    Icon(box, "diamond", 20).At(Anchor::Center).Tint(Colors::Brass);
}

void LayTypesColumn(Node& root) {
    const auto lines = AsColumn(root).Gap(0).Pad({Space::Normal, 0}).Width(200);
    // An empty row as high as the rank's title, so that the first name starts level with the first
    // row of cards.
    Row(lines).Height(RankHeight);
    const std::array<std::pair<std::string_view, Sprite>, 3> rows{
        {{"tree_light", "ship_light"}, {"tree_medium", "ship_medium"}, {"tree_heavy", "ship_heavy"}}};
    for (const auto& [key, icon] : rows) {
        const auto cell =
            Column(Row(lines).MinHeight(RowHeight).Flex()).Background("inset").Pad(Space::Normal).Gap(4).Width(168);
        Icon(cell, icon, 64).Tint(Colors::Brass);
        Label(cell, key).Centered().Tint(Colors::Parchment);
    }
}

void LayEmptyColumn(Node& root) {
    // A fixed size of 520 by 64 + 3 * 240 = 784, the least height that a rank's column can have.
    RectTransform::Of(root).SetSize({TrailingWidth, RankHeight + 3 * RowHeight});
}

}  // namespace Quorvane
