/*
 * Drives two tick events from two coroutines, started together in `Initialize`.
 */
#include "core/ticks/Tickable.h"

namespace Quorvane {

void Tickable::Initialize() {
    _seconds = _host.StartCoroutine(TickEvery(1, &SecondTick));
    _maintenance = _host.StartCoroutine(TickMaintenance());
}

Routine Tickable::TickEvery(double seconds, const Event<>* tick) {
    while (true) {
        // Checked only between waits, so a `Stop` during the wait still lets that tick out.
        co_await Wait::Until([this] { return _isRun; });
        co_await Wait::Seconds(seconds);
        tick->Raise();
    }
}

Routine Tickable::TickMaintenance() {
    constexpr int EarlyChecks = 20;
    constexpr double LaterPeriod = 300;
    // These early checks do not consult `_isRun`, so they come even before `Start`.
    for (int check = 0; check < EarlyChecks; ++check) {
        co_await Wait::Seconds(1);
        CheckMaintance.Raise();
    }
    co_await TickEvery(LaterPeriod, &CheckMaintance);
}

}  // namespace Quorvane
