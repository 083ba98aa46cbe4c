/*
 * Keeps a part's shown health while a repair trickles in, by adding at each call the points that
 * have fallen due since the last.
 */
#include "battle/ships/PartHealth.h"

#include <algorithm>
#include <cstdint>

#include "base/Math.h"

namespace Quorvane {

// Shifts the target with the health: at 50 with a target of 80, a hit down to 40 moves it to 70,
// and 30 points are still to come.
void PartHealth::Set(int health) {
    if (IsRepairing()) _restoreTarget += health - _current;
    _current = std::min(health, _maximum);
}

void PartHealth::StartRepair(int startTime, int duration, int amount) {
    _restoreStart = startTime;
    _restoreDuration = duration;
    _restoreAmount = amount;
    _restored = 0;
    _restoreTarget = _current + amount;
}

bool PartHealth::AdvanceRepair(int now) {
    if (!IsRepairing()) return false;

    // Counted from the start, so that no fraction is lost from frame to frame. The server's clock wraps at 31 bits.
    const auto elapsed =
        static_cast<int32_t>((static_cast<uint32_t>(now) - static_cast<uint32_t>(_restoreStart)) << 1) / 2;
    const double progress =
        elapsed >= _restoreDuration ? 1 : std::max(0.0, static_cast<double>(elapsed) / _restoreDuration);
    // With 100 points over 5000 ms, 40 are due after 2000; if 30 were given before, 10 are added
    // now.
    const int due = std::max(_restored, Math::RoundToInt(_restoreAmount * progress));
    const int before = _current;
    _current = std::min(_maximum, _current + due - _restored);
    _restored = due;
    if (_current == _maximum || progress == 1) StopRepair();
    return _current != before;
}

}  // namespace Quorvane
