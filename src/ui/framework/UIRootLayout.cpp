/*
 * Builds the fixed nodes of the interface in code and stores them in the root's references. `Lay`
 * has to run before `UIRoot::Init`, which uses them at once. Siblings made later are drawn above
 * earlier ones, so the order of the lines is the layering.
 */
#include "platform/tween/Animator.h"
#include "ui/battle_hud/PointHandlerButton.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDeveloperTools.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/framework/windows/UIDisconnect.h"
#include "ui/framework/windows/UILogin.h"
#include "ui/framework/windows/UINewVersion.h"
#include "ui/framework/windows/UISplash.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

namespace {

// The template is looked up by the class's own name, so the two must match. The window starts
// inactive and appears only when it is shown.
template <class Window>
Window& AddHidden(Node& root) {
    return ObjectTemplate{std::string(TypeName<Window>())}.InstantiateInactive(&root).Require<Window>();
}

Node& LayMoveHint(Node& root) {
    const auto hint = Theme::Box(root, "PirateHook").Size(0, 0).Hidden();
    const auto pointer = Theme::Icon(hint, "pointer_hook", 150).At(Anchor::Bottom);
    const auto bob = [pointer](float t) {
        // As t goes from 0 to 1, the height runs 20, 56 at the middle, and 20 again, so the loop
        // closes without a jump.
        pointer.GetRect().SetAnchoredPosition({0, 20 + 36 * std::sin(t * Math::Pi)});
    };
    hint.With<Animator>().AddState("Bob", {.seconds = 0.9f, .loop = true, .pose = bob});
    return *hint;
}

}  // namespace

void Lay(UIRoot& ui, Node& root) {
    ui.NotUIHandlerButton = Theme::Box(root, "NotUI").With<PointHandlerButton>();
    ui.rotate = Theme::Box(root, "Rotate").With<UIRotate>();
    ui.content = Theme::Box(root, "Content");
    ui.pirateHook = LayMoveHint(root);

    // The feedback form is opened from these, so they lie under the top content.
    ui.Splash = AddHidden<UISplash>(root);
    ui.Login = AddHidden<UILogin>(root);
    ui.NewVersion = AddHidden<UINewVersion>(root);
    ui.Disconnect = AddHidden<UIDisconnect>(root);

    ui.TopContent = Theme::Box(root, "TopContent");
    ui.DialogWindow = AddHidden<UIDialogWindow>(root);
    ui.cheats = AddHidden<UICheats>(root);
    ui.winBonusPopup = {"PopupWinBonus"};
}

}  // namespace Quorvane
