/*
 * Builds the button's pictures from the back upwards and hands each to the field that UIAbility
 * later drives. The stocked and the empty pair lie on the same spot, and the empty one starts
 * hidden because SetAmount shows one pair at a time.
 */
#include "ui/battle_hud/HudKit.h"
#include "ui/battle_hud/UIAbility.h"

namespace Quorvane {

void LayAbility(UIAbility& ability, Sprite icon, float size) {
    using namespace Theme;
    const auto root = Made<Node>(ability.GetNode()).Size(size, size);
    ability.button = root.With<Platform::Button>();
    // Greying the whole button would take the colour from the countdown's ring as well.
    ability.button->showsState = false;

    ability.back = Skin(root, "button_round");
    ability.backEmpty = Skin(root, "button_round").Tint(Colors::White.WithAlpha(0.6f)).Hidden();
    ability.icon = Picture(root, icon).Stretch(size * 0.19f);
    ability.iconEmpty = Picture(root, icon).Stretch(size * 0.19f).Tint(Colors::White.WithAlpha(0.45f)).Hidden();
    ability.backEmpty->grey = ability.iconEmpty->grey = true;
    ability.fill = Hud::Radial(root, "ring", Colors::Warning).Stretch({2, 1, 2, 3});
    // The ring stays empty until a countdown fills it.
    ability.fill->SetFillAmount(0);

    const auto stock = Row(root).Named("Stock").Background("pill").Tint(Colors::Night.WithAlpha(0.85f));
    stock.At(Anchor::TopRight, {6, 8}).Pad({9, 0}).Height(34).MinWidth(34);
    // The backing image and the text share the stock row, so the countdown appears where the
    // number stood.
    ability.backCooldown = stock.With<Image>();
    ability.text = Number(stock, "0").FontSize(26).Tint(Colors::White);
}

}  // namespace Quorvane
