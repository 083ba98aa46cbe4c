#pragma once

#include "ui/battle_hud/controls/BattleInput.h"

namespace Quorvane {

/// Owns the sail gear, shows the panel of the chosen control scheme, and passes on what the player does with it: as
/// its own events and on the game-logic bus. Both are raised on every call, whether or not the value has changed.
class BattleInputManager : public Component, public ISpeedController {
public:
    /// At least one. Set by the layout.
    std::vector<Ref<BattleInput>> inputs;

    Event<float> SpeedChanged;
    Event<float> Turn;

    /// A scheme without a panel is logged, and gets the first one.
    BattleInput& InitInput(TypeControl type);
    void SetEnabled(bool enable);
    void OnTurn(float steer);

    void ChangeSpeed(float delta) override { StoreSpeed(_currentSpeedValue + delta, delta); }
    void SetSpeed(float speed) override { StoreSpeed(speed, speed - _currentSpeedValue); }
    float GetCurrentSpeed() const override { return _currentSpeedValue; }
    float GetMaxSpeed() const override { return 3; }

private:
    void StoreSpeed(float speed, float askedChange);

    Ref<BattleInput> _currentInput;
    float _currentSpeedValue = 0;
};

}  // namespace Quorvane
