#pragma once

#include "base/Event.h"
#include "platform/widgets/Selectable.h"

namespace Platform {

class Image;

/// A value chosen by pressing or dragging along a line, from the left or from the bottom. Disabled or not interactable,
/// it serves as a gauge.
class Slider : public Selectable, public IDragHandler {
public:
    /// Raised on every change, whoever makes it.
    Event<float> ValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    /// Both optional. The handle travels the length of its parent.
    Ref<Image> fill;
    Ref<RectTransform> handle;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, _value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { SetValueWithoutNotify(_value); }

private:
    float _value = 0;
};

}  // namespace Platform
