/*
 * Passes each new value through SetValueWithoutNotify, which limits it and moves the fill and
 * handle; SetValue adds the event if the stored value changed.
 */
#include "platform/widgets/Slider.h"

#include "platform/widgets/Image.h"

namespace Platform {

void Slider::SetValue(float value) {
    const float previous = _value;
    SetValueWithoutNotify(value);
    if (_value != previous) ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN differs even from itself, so storing it would make SetValue raise the event every time.
    if (std::isnan(value)) value = minValue;
    _value = Math::Clamp(wholeNumbers ? Math::Round(value) : value, minValue, maxValue);
    if (fill) fill->SetFillAmount(NormalizedValue());
    if (handle) {
        Vec2 anchor = Anchor::Center;
        anchor[vertical] = NormalizedValue();
        handle->SetAnchors(anchor, anchor);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanAct()) return;
    // The handle's anchors are shares of its parent, so the pointer is measured along that same
    // rectangle.
    RectTransform& track = handle ? RectTransform::Of(*handle->GetNode().Parent()) : GetRect();
    const Rect rect = track.LocalRect();
    const float along = track.ScreenToLocal(event.position)[vertical];
    SetValue(Math::Lerp(minValue, maxValue, Math::InverseLerp(rect.Min()[vertical], rect.Max()[vertical], along)));
}

}  // namespace Platform
