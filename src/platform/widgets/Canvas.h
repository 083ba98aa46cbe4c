#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

/// The root of a tree of widgets. It covers the window and is never smaller than `ReferenceSize`: a window of other
/// proportions makes it wider or taller.
class Canvas : public Widget {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    /// Canvases of a higher order are drawn over those of a lower one. Read when the canvas is enabled.
    int sortOrder = 0;

    /// Window pixels to the canvas unit.
    static float ScaleFor(Vec2 screenSize);
    float ScaleFactor() const;

    /// Lays out a rectangle that has no parent as a canvas, so that a template measures the same before it is put on
    /// one.
    static Placement LayOutRoot(RectTransform& root);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
