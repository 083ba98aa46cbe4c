#pragma once

#include "platform/widgets/RectTransform.h"

namespace Platform {

class Painter;

/// What a widget inherits from those above it.
struct WidgetState {
    Placement toScreen;
    /// In the widget's own space.
    Rect rect;
    /// In window pixels.
    Rect clip;
    Color tint;
    bool grey = false;
    bool takesPointer = true;
};

/// A component that lives on a rectangle of a canvas.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return RectTransform::Of(GetNode()); }

    /// Changes how this node and everything under it is shown.
    virtual void Affect(WidgetState&) const {}
};

/// A widget that draws. A node has at most one; children are drawn over it, in their order.
class Graphic : public Widget {
public:
    /// Stops the pointer from reaching what lies behind. Controls do that in any case.
    bool raycastTarget = false;
    bool grey = false;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    virtual void Draw(Painter& painter, const Rect& rect) = 0;
    /// Whether a point inside the rectangle, given as shares of its size, counts as a hit.
    virtual bool IsSolidAt(Vec2) { return true; }

private:
    Color _color;
};

/// Fades everything under it, or lets the pointer through.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool grey = false;

    void Affect(WidgetState& state) const override {
        state.tint.a *= Math::Clamp01(alpha);
        state.takesPointer &= blocksRaycasts;
        state.grey |= grey;
    }
};

/// Cuts off everything under it at the edges of its rectangle.
class Mask : public Widget {
public:
    void Affect(WidgetState& state) const override {
        state.clip = state.clip.Intersection(state.toScreen.BoundsOf(state.rect));
    }
};

}  // namespace Platform
