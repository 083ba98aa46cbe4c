/*
 * Fills and empties the pooled picture cards of the chest screen: Init gives a spawned card its
 * picture and width, OnDespawn drops the contents, and the Lay functions build the nodes that both
 * rely on.
 */
#include "ui/shop/UIChestContentPrfb.h"

#include "ui/theme/Theme.h"

namespace Quorvane {

void UIChestContentPrfb::Init(const Sprite& icon, float width) {
    _icon->SetSprite(icon);
    RectTransform::Of(GetNode()).SetWidth(width);
}

void UIChestContentPrfb::OnSpawn() {
    Show();
}

void UIChestContentPrfb::OnDespawn() {
    _icon->SetSprite({});
}

void UIChestContentPreviewPrfb::Init(const Sprite& icon, std::string description, float width) {
    UIChestContentPrfb::Init(icon, width);
    _description->SetText(std::move(description));
}

// The base call clears the picture; the text belongs to this class and would otherwise stay on the
// card into its next use.
void UIChestContentPreviewPrfb::OnDespawn() {
    UIChestContentPrfb::OnDespawn();
    _description->SetText({});
}

using namespace Theme;

void Lay(UIChestContentPrfb& card, Node& root) {
    const auto face = AsCard(root).Size(150, 190).Pad(Space::Tight);
    card._frame = face.With<Image>();
    card._icon = Picture(face).Flex();
}

void Lay(UIChestContentPreviewPrfb& card, Node& root) {
    const auto face = AsCard(root).Size(100, 170).Pad(Space::Tight).Gap(Space::Tight);
    card._frame = face.With<Image>();
    card._icon = Picture(face).Flex();
    card._description = Caption(face).FontSize(FontSizes::Caption - 3).Wrapped(false);
}

}  // namespace Quorvane
