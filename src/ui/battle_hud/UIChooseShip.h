#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIChooseShip : public BaseUICloseable {
public:
    void Init(const std::vector<std::uint8_t>& shipIds, int availableRespawnShipsCount, int timeLeft) {
        _availableShipsCount = availableRespawnShipsCount;
    }
    int AvailableShipsCount() const { return _availableShipsCount; }
    int TimeLeft() const { return 0; }
    void SetTimeLeft(int) {}
    void SetBattleButtonActivityState(bool) {}

private:
    int _availableShipsCount = 0;
};

}  // namespace Quorvane
