#pragma once

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widgets.h"

/// The window sizes that every screen must suit: 16:9, 4:3 and 21:9.
constexpr glm::ivec2 ScreenShapes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

/// Whether a widget is a panel that stops the pointer, and so hides whatever it is drawn over.
inline bool IsSolidPanel(const Platform::VisibleWidget& widget) {
    const auto* graphic = widget.node->Get<Platform::Graphic>();
    return widget.text.empty() && graphic && graphic->IsComponentEnabled() && graphic->raycastTarget;
}

/// What is wrong with the texts, controls and panels now shown under `root`: cut short, off the screen, text over
/// text, or lying under a solid panel drawn in front of them that is none of theirs (as the port's ship panel did
/// under the bar of ship cards). A backdrop, shade or hit area that fills the window is meant to lie under the rest.
inline std::vector<std::string> LayoutFaults(const Platform::Node& root) {
    using namespace Platform;
    std::vector<std::string> faults;
    std::vector<VisibleWidget> texts;
    const auto visible = root.GetEngine().Get<Widgets>().Visible();
    const Vec2 window = root.GetEngine().Get<Widgets>().ScreenSize();
    for (auto at = visible.begin(); at != visible.end(); ++at) {
        const auto& widget = *at;
        if (!widget.node->IsUnder(root)) continue;
        // An ornament may lie under a panel; a text, a control or another panel is hidden there.
        const bool mayBeHidden = !widget.text.empty() || widget.isControl || IsSolidPanel(widget);
        if (mayBeHidden && (widget.rect.width < window.x - 1 || widget.rect.height < window.y - 1)) {
            for (auto front = at + 1; front != visible.end(); ++front) {
                if (!front->node->IsUnder(root) || !IsSolidPanel(*front)) continue;
                if (widget.node->IsUnder(*front->node) || front->node->IsUnder(*widget.node)) continue;
                const Rect shared = widget.rect.Intersection(front->rect);
                if (shared.width > 2 && shared.height > 2) faults.push_back(widget.path + " lies under " + front->path);
            }
        }
        if (widget.text.empty() && !widget.isControl) continue;
        if (widget.truncated) faults.push_back(widget.path + " is cut short");

        const Vec2 lost = RectTransform::Of(*widget.node).ScreenRect().Size() - widget.rect.Size();
        if (std::max(lost.x, lost.y) > 1 && !widget.node->FindInParents<ScrollView>()) {
            faults.push_back(widget.path + " is partly hidden");
        }
        if (widget.text.empty()) continue;
        for (const auto& other : texts) {
            const Rect shared = widget.rect.Intersection(other.rect);
            if (shared.width > 2 && shared.height > 2) faults.push_back(widget.path + " overlaps " + other.path);
        }
        texts.push_back(widget);
    }
    return faults;
}

/// The texts under `root` that a scrolling row or list shows only in part. A list at rest at its start should show
/// each of its texts whole or not at all: a label cut in half reads as a fault, not as more to scroll.
inline std::vector<std::string> TextsCutByScrolling(const Platform::Node& root) {
    using namespace Platform;
    std::vector<std::string> faults;
    for (const auto& widget : root.GetEngine().Get<Widgets>().Visible()) {
        if (!widget.node->IsUnder(root) || widget.text.empty() || !widget.node->FindInParents<ScrollView>()) continue;
        const Vec2 lost = RectTransform::Of(*widget.node).ScreenRect().Size() - widget.rect.Size();
        if (std::max(lost.x, lost.y) > 1) faults.push_back(widget.path + " (\"" + widget.text + "\") is cut");
    }
    return faults;
}
