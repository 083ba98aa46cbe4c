#pragma once

namespace Quorvane {

/// Hears the HUD's sail and rudder controls.
class IBattleInputListener {
public:
    virtual ~IBattleInputListener() = default;

    /// The gear, from 0 to 3.
    virtual void OnSpeedChange(float speed) = 0;
    /// From -1, hard to port, to 1.
    virtual void OnTurn(float steer) = 0;
};

}  // namespace Quorvane
