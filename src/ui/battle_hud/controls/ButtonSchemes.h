#pragma once

#include "platform/widgets/Slider.h"
#include "ui/battle_hud/PointHandlerButton.h"
#include "ui/battle_hud/controls/BattleInput.h"

namespace Quorvane {

/// Four buttons: faster, slower, left and right.
class BattleInputClassic : public BattleInput {
public:
    // Set by the layout.
    float speedDelta = 1;
    Ref<PointHandlerButton> speedUp, speedDown, leftTurn, rightTurn;
    Ref<SpeedImageController> speedImageController;

    TypeControl Type() const override { return TypeControl::Classic; }
    void ShowSpeed(float value) override { speedImageController->SetSpeed(value); }
    void SetEnabled(bool enable) override;
    UIRollometer* GetRollometer() const override { return nullptr; }
    UIWindDirectionIndicator* GetWindDirectionIndicator() const override { return nullptr; }
    UISpeedometerFancy* GetSpeedometerFancy() const override { return nullptr; }

private:
    void OnCreate() override;
};

/// A panel whose gear is set with a slider. Moving the slider reports the gear once more.
class BattleInputWithSlider : public BattleInputWithGauges {
public:
    // Set by the layout.
    Ref<Slider> slider;
    Ref<SpeedImageController> speedImageController;

    void ShowSpeed(float value) override;

protected:
    /// An override must call this one.
    void OnCreate() override;
};

/// A gear slider and two rudder buttons.
class BattleInputHybrid : public BattleInputWithSlider {
public:
    Ref<PointHandlerButton> leftTurn, rightTurn;  // Set by the layout.

    TypeControl Type() const override { return TypeControl::Hybrid; }
    void SetEnabled(bool enable) override;

private:
    void OnCreate() override;
};

/// The classic buttons with gauges, where holding faster or slower goes to full sail or to a stop. It can take the
/// classic panel's place in the battle screen's layout.
class BattleInputExperimental : public BattleInputWithGauges {
public:
    static constexpr int SPEED_DELTA = 1;
    static constexpr int TURN_DELTA = 1;

    // Set by the layout.
    float holdTime = 3;
    Ref<PointHandlerButton> speedUpButton, speedDownButton, turnLeftButton, turnRightButton;
    Ref<SpeedImageController> speedIndicator;

    TypeControl Type() const override { return TypeControl::Classic; }
    void ShowSpeed(float value) override { speedIndicator->SetSpeed(value); }
    void SetEnabled(bool enable) override { GetNode().SetActive(enable); }

private:
    void OnCreate() override;

    RoutineHandle _upRoutine, _downRoutine;
};

}  // namespace Quorvane
