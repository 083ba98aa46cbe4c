#pragma once

#include "base/Event.h"
#include "platform/widgets/Selectable.h"

namespace Platform {

class Text;

/// Makes its rectangle pressable. What it looks like is up to the graphics on and under its node.
class Button : public Selectable {
public:
    Event<> Clicked;
    /// The text on it, where it has one.
    Ref<Text> label;

    void OnPointerClick(const PointerEvent&) override {
        if (CanAct()) Clicked.Raise();
    }
};

}  // namespace Platform
