#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/Widget.h"

namespace Platform {

class Image;
class Slider;

// Each runs from the value that the widget has when the tween starts, and belongs to that widget.

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds);
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);
Tween TweenSlider(Slider& slider, float to, float seconds);

}  // namespace Platform
