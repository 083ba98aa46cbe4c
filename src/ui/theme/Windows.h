#pragma once

#include <string_view>

#include "ui/theme/Made.h"

namespace Quorvane::Theme {

struct ModalOptions {
    /// Without a key the window has no heading until `title` is activated.
    std::string_view title;
    float width = 900;
    /// 0 is as tall as the content. A window that holds a list needs a height.
    float height = 0;
    /// Adds `closeButton` on the corner.
    bool closable = false;
};

/// A window in the middle of a dimmed screen. It is a column, and scales down when it does not fit.
struct ModalParts : Adjustable<Node, ModalParts> {
    Ref<Node> content;
    Ref<Text> title;
    Ref<Platform::Button> closeButton;
    /// Everything outside the window. It stops the pointer whether anyone listens to it or not.
    Ref<Platform::Button> backdrop;
};
ModalParts Modal(Parent parent, const ModalOptions& options = {});

struct ScreenOptions {
    std::string_view title;
    /// Off, the scene shows through and takes the pointer.
    bool opaque = true;
    /// For a screen that is shown together with the port's header: its own bar goes under that.
    bool belowHeader = false;
};

/// A full screen: a bar with a back button and the title, and a column under it.
struct ScreenParts : Adjustable<Node, ScreenParts> {
    Ref<Node> content;
    Ref<Text> title;
    Ref<Platform::Button> backButton;
    /// The row of the title; what is added to it goes to the right.
    Ref<Node> bar;
};
ScreenParts Screen(Parent parent, const ScreenOptions& options = {});

/// The navy ground of an opaque screen, over the whole parent. It stops the pointer.
Made<Image> Backdrop(Parent parent);
/// An empty row on the title bar's ground, along the parent's top edge.
Made<Node> HeaderBar(Parent parent);

}  // namespace Quorvane::Theme
