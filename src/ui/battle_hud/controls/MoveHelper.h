#pragma once

#include <vector>

#include "core/components/BaseUI.h"
#include "platform/widgets/Slider.h"
#include "ui/battle_hud/controls/UIDragHandler.h"

namespace Quorvane {

/// A gear slider that stands alone: it reports to the game-logic bus and not to the input manager.
class MoveHelper : public Component, public IControlMove {
public:
    // Set by the layout.
    Ref<Slider> slider;
    /// One mark for each gear.
    std::vector<Ref<Node>> speedVisual;

    void Activate() { slider->SetInteractable(true); }
    void DeActivate() { slider->SetInteractable(false); }
    /// Moves the slider without reporting it.
    void InitializeSpeed(float val);
    void UpdateVisual(int speedIndex);
    /// Moves the slider, and reports that as a change from full sail.
    void UpdateVisualAndSet(int speedIndex);

private:
    void OnEnable() override { InitializeSpeed(slider->maxValue); }
    void OnDisable() override;
    void OnValueChanged(float val);

    float _last = 0;
};

// On-screen controls that have a look but no behaviour.
class UITouchpad : public BaseUI {};
class UIStick : public BaseUIBehaviour {};
class CommonOnScreenControl : public Component {};

/// Three marks of the rudder's position, which start hidden.
class ControlsHelper : public Component {
public:
    Ref<Node> left, straight, right;  // Set by the layout.

private:
    void OnCreate() override;
};

}  // namespace Quorvane
