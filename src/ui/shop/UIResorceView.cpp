/*
 * Fills a fixed set of hidden tiles from the first on, with `_cnt` as the index of the next free
 * one.
 */
#include "ui/shop/UIResorceView.h"

#include "ui/theme/Theme.h"

namespace Quorvane {

void UIResorceView::View(std::string value, Sprite icon) {
    if (_cnt >= items.size()) return;
    Enable();
    UIResourceViewItem& item = *items[_cnt++];
    item.value->SetText(std::move(value));
    item.icon->SetSprite(std::move(icon));
    item.Enable();
}

// Setting `_cnt` back to 0 makes the next `View` start at the first place again; the view itself
// is not disabled.
void UIResorceView::DeInit() {
    _cnt = 0;
    for (const auto& item : items) {
        item->value->SetText({});
        item->icon->SetSprite({});
        item->Disable();
    }
}

UIResorceView& AddResourceView(Node& parent, int places) {
    auto& view = Theme::Grid(parent, {}).Named("Resources").With<UIResorceView>();
    for (int i = 0; i < places; ++i) {
        const auto tile = Theme::RewardTile(view).Hidden();
        auto& item = tile.With<UIResourceViewItem>();
        item.value = tile.text;
        item.icon = tile.icon;
        // The order here is the order in which `View` fills the tiles.
        view.items.emplace_back(item);
    }
    return view;
}

}  // namespace Quorvane
