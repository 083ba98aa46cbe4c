#pragma once

#include <functional>
#include <vector>

#include "core/Game.h"
#include "core/settings/BattleInputCommon.h"
#include "ui/battle_hud/controls/ISpeedController.h"

namespace Quorvane {

class PointHandlerButton;
class UIRollometer;
class UISpeedometerFancy;
class UIWindDirectionIndicator;

/// The marks of the four gears, of which one is shown.
class SpeedImageController : public Component {
public:
    std::vector<Ref<Node>> speedIndicatorElement;  // Set by the layout.

    virtual void SetSpeed(float speed);

protected:
    int IndexOf(float speed) const;
};

/// Shows every mark up to the gear's, as a growing bar.
class SpeedImageControllerCumulative : public SpeedImageController {
public:
    void SetSpeed(float speed) override;
};

/// What the battle screen asks of a control scheme's panel.
class IBattleInput {
public:
    using TurnCallback = std::function<void(float steer)>;

    virtual ~IBattleInput() = default;

    /// The controller must outlive the panel.
    virtual void Init(ISpeedController& speedController, TurnCallback onTurn) = 0;
    virtual void ShowSpeed(float value) = 0;
    /// Locks or unlocks the controls.
    virtual void SetEnabled(bool enable) = 0;
    /// Null for a gauge that the panel does not carry.
    virtual UIRollometer* GetRollometer() const = 0;
    virtual UIWindDirectionIndicator* GetWindDirectionIndicator() const = 0;
    virtual UISpeedometerFancy* GetSpeedometerFancy() const = 0;
};

/// The base of the schemes' panels. Until `Init` their controls do nothing.
class BattleInput : public Component, public IBattleInput {
public:
    virtual TypeControl Type() const = 0;
    void Init(ISpeedController& speedController, TurnCallback onTurn) final;

protected:
    void ChangeSpeed(float delta) const;
    void SetSpeed(float speed) const;
    void SetFullSpeed() const;
    void Turn(float steer) const;
    /// Either button steers while it is held, and centres the rudder when it is let go.
    void ListenToRudder(PointHandlerButton& left, PointHandlerButton& right, float steer = 1);

private:
    ISpeedController* _speedController = nullptr;
    TurnCallback _onTurn;
};

/// A panel that carries the three gauges.
class BattleInputWithGauges : public BattleInput {
public:
    /// Looked for among the children when the layout leaves them empty.
    Ref<UIRollometer> rollometer;
    Ref<UIWindDirectionIndicator> windDirectionIndicator;
    Ref<UISpeedometerFancy> speedometerFancy;

    UIRollometer* GetRollometer() const override { return rollometer.Get(); }
    UIWindDirectionIndicator* GetWindDirectionIndicator() const override { return windDirectionIndicator.Get(); }
    UISpeedometerFancy* GetSpeedometerFancy() const override { return speedometerFancy.Get(); }

protected:
    /// An override must call this one.
    void OnCreate() override;
};

}  // namespace Quorvane
