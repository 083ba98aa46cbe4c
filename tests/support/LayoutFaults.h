#pragma once

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widgets.h"

/// The window sizes that every screen must suit: 16:9, 4:3 and 21:9.
constexpr glm::ivec2 ScreenShapes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

/// What is wrong with the texts and controls now shown under `root`: cut short, off the screen, or text over text.
inline std::vector<std::string> LayoutFaults(const Platform::Node& root) {
    using namespace Platform;
    std::vector<std::string> faults;
    std::vector<VisibleWidget> texts;
    for (const auto& widget : root.GetEngine().Get<Widgets>().Visible()) {
        if (!widget.node->IsUnder(root) || (widget.text.empty() && !widget.isControl)) continue;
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
