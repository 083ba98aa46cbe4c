#pragma once

#include "ui/battle_hud/controls/ButtonSchemes.h"
#include "ui/battle_hud/controls/UIDragHandler.h"

namespace Quorvane {

/// A gear slider and a wheel. The rudder follows how far the finger is from where its drag began.
class BattleInputSteering : public BattleInputWithSlider {
public:
    // Set by the layout.
    Ref<UIDragHandler> dragHandler;
    /// The wheel's look while it is touched, and while it is not.
    Ref<Node> active, nonActive;
    Ref<RectTransform> rotate;

    TypeControl Type() const override { return TypeControl::Steering; }
    void SetEnabled(bool enable) override;
    void Activate(bool touched);

private:
    void OnCreate() override;
    void OnDrag(const PointerEvent& event);
    void OnPointerUp();

    Vec2 _startPoint{};
};

}  // namespace Quorvane
