#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/System.h"
#include "platform/widgets/Widget.h"

namespace Platform {

class Canvas;
class PointerRouter;

/// A text, image or control that the player can see.
struct VisibleWidget {
    Ref<Node> node;
    std::string path;
    /// Without markup; empty for what is no text.
    std::string text;
    /// In window pixels, less what masks and the window's edges cut off.
    Rect rect;
    /// Whether it handles presses, drags or the wheel.
    bool isControl = false;
    /// Whether the text ends in an ellipsis for lack of room.
    bool truncated = false;
};

/// Draws the enabled canvases over the scene and delivers the pointer to them.
class Widgets : public System {
public:
    explicit Widgets(Engine& engine);
    ~Widgets() override;

    /// The window, in pixels.
    Vec2 ScreenSize() const;

    /// From back to front.
    std::vector<VisibleWidget> Visible();
    /// The front-most node that takes the pointer at a point of the window, or null.
    Node* HitTest(Vec2 position);
    /// Whether a press at the point lands on the node, on something in it, or on the control that it is part of.
    bool Reaches(const Node& node, Vec2 position);

    void OnUIEvents() override;
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    /// A node that draws or takes the pointer, as it is shown now.
    struct Shown {
        Node* node;
        Graphic* graphic;
        bool isControl;
        WidgetState state;
    };

    std::vector<Shown> Collect();
    static void Collect(RectTransform& rect, WidgetState state, std::vector<Shown>& shown);
    void Draw();

    std::vector<Canvas*> _canvases;
    std::unique_ptr<PointerRouter> _router;
    std::unique_ptr<Painter> _painter;
};

}  // namespace Platform
