/*
 * Builds the frames that hold other widgets: `Modal` lays a column over a dimmed backdrop, and
 * `Screen` lays one under a title bar. Both return handles to the parts that callers fill or
 * listen to.
 */
#include "ui/theme/Windows.h"

#include "ui/theme/Buttons.h"
#include "ui/theme/Displays.h"

namespace Quorvane::Theme {
namespace {

Made<Node> TopRow(Parent parent, float top) {
    // Stretching gives the row its parent's width; the height set at the end then replaces the
    // stretched one. With the pivot at the top, a `top` of 108 makes the bar run from 108 to 216
    // below the parent's edge.
    const auto row = Row(parent).Named("Bar").Justify(Align::Start).Pad({Space::Edge, 0}).Stretch();
    row.GetRect().SetPivot(Anchor::Top);
    row.GetRect().SetAnchoredPosition({0, -top});
    return row.Height(HeaderHeight);
}

}  // namespace

ModalParts Modal(Parent parent, const ModalOptions& options) {
    auto& backdrop = Wash(parent, Colors::Shade).Named("Backdrop").With<Platform::Button>();
    backdrop.showsState = false;

    const auto room = Box(parent, "Room").Stretch(Space::Edge);
    // The window blocks the pointer so that a press on it doesn't count as one on the backdrop
    // behind.
    const auto window = Column(room).Named("Window").Background("window").BlocksPointer().At(Anchor::Center);
    window.Width(options.width).Pad({56, 40, 56, 44}).Gap(Space::Wide);
    if (options.height > 0) window.Height(options.height);
    window.GetRect().shrinkToFit = true;

    const auto title = Title(window, options.title);
    if (options.title.empty()) title.Hidden();
    // As a child of the title the rule is hidden and shown along with it. At the default width of
    // 900 it is 630 long.
    const auto rule = Skin(title, "rule").Height(2).At(Anchor::Bottom, {0, -8}).Width(options.width * 0.7f);
    Icon(rule, "diamond", 14).Tint(Colors::Brass);

    ModalParts parts{*window, window, title, {}, backdrop};
    // Stays an empty `Ref` unless the window is closable.
    if (options.closable) parts.closeButton = IconButton(window, "close", 72).At(Anchor::TopRight, {20, 20});
    return parts;
}

ScreenParts Screen(Parent parent, const ScreenOptions& options) {
    const auto screen = Box(parent, "Screen").Stretch();
    if (options.opaque) Backdrop(screen);

    const float top = options.belowHeader ? HeaderHeight : 0;
    const auto bar = options.belowHeader ? TopRow(screen, top) : HeaderBar(screen);
    const auto back = IconButton(bar, "back");
    const auto title = Title(bar, options.title).Left().Outlined();
    Spacer(bar);

    const float gap = options.belowHeader ? 0 : Space::Wide;
    // The column starts under the bar: at 108 + 28 = 136 normally, and at 108 + 108 = 216 below
    // the port's header.
    const auto content = Column(screen).Stretch({Space::Edge, top + HeaderHeight + gap, Space::Edge, Space::Edge});
    return {*screen, content, title, back, bar};
}

Made<Image> Backdrop(Parent parent) {
    const auto ground = Skin(parent, "backdrop").BlocksPointer();
    Icon(ground, "compass", 760).Tint(Colors::Brass.WithAlpha(0.05f)).At(Anchor::BottomRight, {110, -130}).Rotated(-14);
    return ground;
}

Made<Node> HeaderBar(Parent parent) {
    return TopRow(parent, 0).Background("title_bar").BlocksPointer();
}

}  // namespace Quorvane::Theme
