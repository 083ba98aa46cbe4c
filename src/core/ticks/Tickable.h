#pragma once

#include "core/resources/ICoroutine.h"

namespace Quorvane {

/// Slow ticks in game time for objects that are not components.
class ITickable {
public:
    virtual ~ITickable() = default;

    Event<> SecondTick;
    /// Once a second for the first twenty, then every five minutes.
    Event<> CheckMaintance;

    virtual void Initialize() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

class Tickable final : public ITickable {
public:
    explicit Tickable(ICoroutine& host) : _host(host) {}

    void Initialize() override;
    void Start() override { _isRun = true; }
    void Stop() override { _isRun = false; }

private:
    Routine TickEvery(double seconds, const Event<>* tick);
    Routine TickMaintenance();

    ICoroutine& _host;
    bool _isRun = false;
    OwnedRoutine _seconds;
    OwnedRoutine _maintenance;
};

}  // namespace Quorvane
