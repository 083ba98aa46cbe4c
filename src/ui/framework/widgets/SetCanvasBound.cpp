/*
 * Turns a safe area in pixels into anchors, which are shares of the screen, so the node follows
 * that area.
 */
#include "ui/framework/widgets/SetCanvasBound.h"

#include "core/boot/Bootstrapper.h"
#include "platform/widgets/Widgets.h"

namespace Quorvane {

Rect SetCanvasBound::GetSafeArea() const {
    return Bootstrapper::Instance().GetSafeArea();
}

void SetCanvasBound::RefreshSafeArea() {
    if (const Rect area = GetSafeArea(); area != _lastSafeArea) ApplySafeArea(area);
}

void SetCanvasBound::ApplySafeArea(Rect area) {
    const Vec2 screen = Host().Get<Widgets>().ScreenSize();
    // An axis that is switched off is widened before the slack is worked out, so it gets no slack.
    if (!marginX) area = {0, area.y, screen.x, area.height};
    if (!marginY) area = {area.x, 0, area.width, screen.y};

    // Phones report more room than a notch takes.
    constexpr int slackDivisor = 56;
    // Whole pixels: a screen 2240 wide gives 2240 / 56 = 40 on the left and on the right.
    const Vec2 slack(area.width < screen.x ? static_cast<int>(screen.x) / slackDivisor : 0, 0);
    GetRect().SetAnchors((area.Min() - slack) / screen, (area.Max() + slack) / screen);
    _lastSafeArea = area;
}

void SafeAreaTest::ChangeSafeArea() {
    _index = (_index + 1) % (Landscape.size() + 1);
    onAreaChanged.Raise();
}

Rect SafeAreaTest::GetSafeArea() const {
    return Bootstrapper::Instance().GetSafeArea();
}

}  // namespace Quorvane
