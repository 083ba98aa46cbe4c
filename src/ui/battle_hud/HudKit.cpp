/*
 * Builds the small pieces that battle layouts share: key bindings, key hints, radial and plain
 * fills, figures and per-frame updates. Shortcut joins ShowKey and BindKey, and BindKey builds on
 * AddKey, so a caller can stop at the level it needs.
 */
#include "ui/battle_hud/HudKit.h"

#include "platform/tween/Animator.h"

namespace Quorvane {

namespace Hud {

using namespace Theme;

HotKey& AddKey(Selectable& control, Key key) {
    HotKey& hotKey = control.GetNode().Add<HotKey>();
    hotKey.key = key;
    hotKey.control = control;
    return hotKey;
}

HotKey& BindKey(Selectable& control, Key key) {
    HotKey& hotKey = AddKey(control, key);
    // The click follows the press at once, so the action does not wait for the key to come up; the
    // release handler only ends the press.
    hotKey.Pressed.Add(control, [&control] {
        control.OnPointerDown({});
        control.OnPointerClick({});
    });
    hotKey.Released.Add(control, [&control] { control.OnPointerUp({}); });
    return hotKey;
}

Made<Node> ShowKey(Parent control, std::string keyName) {
    return KeyHint(control, std::move(keyName)).At(Anchor::Bottom, {0, -18});
}

HotKey& Shortcut(Selectable& control, const std::string& keyName) {
    ShowKey(control, keyName);
    // The name must be one that KeyFromName knows, since its result is unwrapped without a check.
    return BindKey(control, KeyFromName(keyName).value());
}

Made<Image> Radial(Parent parent, Sprite sprite, Color color) {
    const auto image = Skin(parent, std::move(sprite)).Tint(color);
    image->fillMethod = FillMethod::Radial;
    return image;
}

Made<Text> Figure(Parent parent, float size) {
    return Number(parent).FontSize(size).Tint(Colors::White).Outlined();
}

Made<Image> Fill(Parent parent, Color color) {
    return Wash(parent, color).Named("Fill");
}

Made<Node> AsPoint(Node& root) {
    return Made<Node>(root).Size(0, 0).At(Anchor::Center);
}

void Follow(Node& node, std::function<void()> update) {
    node.Add<Animator>().always = [update = std::move(update)](const Animator&) { update(); };
}

}  // namespace Hud

}  // namespace Quorvane
