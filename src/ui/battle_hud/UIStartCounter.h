#pragma once

#include <vector>

namespace Quorvane {

/// Counts how often the main menu has been started.
class UIStartCounter {
public:
    /// The one asset that the main menus share.
    static UIStartCounter& Asset() {
        static UIStartCounter asset;
        return asset;
    }

    int GoldTimerPeriod = 0;
    std::vector<int> VipShips;

    int Counter() const { return _counter; }
    /// That of whichever counter changed last.
    static int SharedCounter() { return _sharedCounter; }

    /// Counts one more start.
    void SetCounter() { _sharedCounter = ++_counter; }
    void ResetCounter() { _sharedCounter = _counter = 0; }

private:
    int _counter = 0;
    static inline int _sharedCounter = 0;
};

}  // namespace Quorvane
