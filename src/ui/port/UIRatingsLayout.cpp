#include "base/Format.h"
#include "ui/port/UIRatings.h"
#include "ui/shop/UIResorceView.h"
#include "ui/theme/Theme.h"

namespace Quorvane {
namespace {

constexpr int TableRows = 17;
// The list shows whole rows only, so that no row beyond them peeks in at its foot: a row is its 48 place and a
// margin of 4 above and below, and the rows stand a tight gap apart.
constexpr int RowsInView = 8;
constexpr float RowHeight = 48 + 2 * 4;
constexpr float ListHeight = RowsInView * RowHeight + (RowsInView - 1) * Theme::Space::Tight;

/// Two small amounts side by side, for a row's prize.
UIResorceView& LayPrize(Theme::Parent row) {
    const auto prize = Theme::Row(row).Named("Prize").Width(300).Justify(Align::End).Gap(Theme::Space::Normal);
    auto& view = prize.With<UIResorceView>();
    for (int i = 0; i < 2; ++i) {
        const auto amount = Theme::Amount(prize, {}, 32).Hidden();
        auto& item = amount.With<UIResourceViewItem>();
        item.value = amount.text;
        item.icon = amount.icon;
        view.items.emplace_back(item);
    }
    return view;
}

/// A row whose place is a picture, or a number for the rows beyond the tenth, written once the row is held.
void LayRow(UIRatingsItem& row, Node& root, Sprite placeIcon, std::string placeNumber) {
    const auto line = Theme::Row(Theme::AsCard(root).Pad({Theme::Space::Normal, 4})).Gap(Theme::Space::Normal);
    const auto place = Theme::Box(line, "Place").Size(96, 48);
    const bool pictured = placeIcon || !placeNumber.empty();
    if (placeIcon) {
        row.iconPlace = Theme::Icon(place, std::move(placeIcon), 48).At(Anchor::Center).GetNode();
    } else if (!placeNumber.empty()) {
        const auto badge = Theme::Icon(place, "button_round", 44).At(Anchor::Center);
        Theme::Number(badge, std::move(placeNumber)).At(Anchor::Center).FontSize(Theme::FontSizes::Caption);
        row.iconPlace = badge.GetNode();
    }
    if (!pictured) row.textPlace = Theme::Number(place).At(Anchor::Center);
    row.player = Theme::Label(line).Flex().WithoutMarkup();
    row.points = Theme::Number(line).Width(160).Right();
    row.resorces = LayPrize(line);
}

}  // namespace

void Lay(UIRatingsItem& row, Node& root) {
    LayRow(row, root, {}, {});
}

void Lay(UIRatings& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "ratings_title", .width = 1700, .height = 1000, .closable = true});
    window.close = card.closeButton;
    window.back = card.backdrop;

    const auto body = Theme::Row(card).Flex().Gap(Theme::Space::Wide).StretchItems();
    const auto side = Theme::Column(body).Width(380).Gap(Theme::Space::Tight);
    side.With<ToggleGroup>();
    for (int i = 0; i < 4; ++i) window.topsHeaders.emplace_back(Theme::Tab(side, "ratings_tab", "ranking"));
    window.topsHeaders.front()->SetIsOnWithoutNotify(true);  // The first leaderboard, the damage one, opens first.
    Theme::Spacer(side);
    window.description = Theme::Caption(side).Left().Tint(Theme::Colors::Muted);

    // The list keeps a gutter for its scroll bar; the rows above and below it leave the same, so that the columns of
    // every row line up.
    const auto table = Theme::Column(body).Flex().Gap(Theme::Space::Tight);
    const Insets besideTheList(0, 0, Theme::ScrollGutter, 0);
    const auto top = Theme::Column(table).Pad(besideTheList).Gap(Theme::Space::Tight);
    const auto heads =
        Theme::Row(top).Pad({Theme::Space::Normal, 0, Theme::Space::Normal, 0}).Gap(Theme::Space::Normal);
    Theme::Caption(heads, "ratings_place").Width(96);
    Theme::Caption(heads, "ratings_captain").Left().Flex();
    Theme::Caption(heads, "ratings_score").Width(160).Right();
    Theme::Caption(heads, "ratings_prize").Width(300).Right();

    const std::array<Ref<UIRatingsItem>*, 3> podium{&window.place1, &window.place2, &window.place3};
    for (int i = 0; i < 3; ++i) {
        auto& row = Theme::Box(top, "Podium").With<UIRatingsItem>();
        LayRow(row, row.GetNode(), "place_" + ToText(i + 1), {});
        *podium[i] = row;
    }
    const auto list = Theme::ScrollList(table).Flex(0).Height(ListHeight);
    window.tableItems = list.content;
    for (int i = 3; i < 3 + TableRows; ++i) {
        auto& row = Theme::Box(list, "Row").With<UIRatingsItem>();
        LayRow(row, row.GetNode(), {}, i < 10 ? ToText(i + 1) : std::string());
    }
    Theme::Spacer(table);
    const auto bottom = Theme::Column(table).Pad(besideTheList).Gap(Theme::Space::Tight);
    Theme::Divider(bottom);
    auto& own = Theme::Box(bottom, "Own").With<UIRatingsItem>();
    LayRow(own, own.GetNode(), {}, {});
    own.GetNode().Require<Image>().SetColor(Theme::Colors::Gold.WithAlpha(0.35f));
    window.placePlayer = own;
}

}  // namespace Quorvane
