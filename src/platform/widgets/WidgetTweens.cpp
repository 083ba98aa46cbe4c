/*
 * Binds widget properties to the generic `TweenProperty` by naming a getter and a setter for each,
 * so the start value comes from the widget itself.
 */
#include "platform/widgets/WidgetTweens.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"

namespace Platform {

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    // `alpha` is a plain field: it can serve as its own getter, but writing it takes a function.
    // `Affect` clamps it when it is used, so an ease may overshoot.
    const auto set = [](CanvasGroup& target, float alpha) { target.alpha = alpha; };
    return TweenProperty(group, &CanvasGroup::alpha, set, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    // Reads and writes the alpha channel alone, leaving red, green and blue as they are.
    const auto get = [](const Graphic& target) { return target.GetColor().a; };
    return TweenProperty(graphic, get, &Graphic::SetAlpha, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFill(Image& image, float to, float seconds) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween TweenSlider(Slider& slider, float to, float seconds) {
    return TweenProperty(slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

}  // namespace Platform
