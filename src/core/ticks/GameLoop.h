#pragma once

#include "core/Game.h"

namespace Quorvane {

/// The frame and the physics step, as events for objects that are not components.
class IGameLoop {
public:
    virtual ~IGameLoop() = default;

    Event<> UpdateEvent;
    Event<> LateUpdateEvent;
    Event<> FixedUpdateEvent;

    virtual void Run() = 0;
    virtual void Stop() = 0;
};

class GameLoop final : public Component, public IGameLoop {
public:
    void Run() override { _isRun = true; }
    void Stop() override { _isRun = false; }

private:
    void OnPhysicsStep() override { RaiseWhileRunning(FixedUpdateEvent); }
    void OnFrame() override { RaiseWhileRunning(UpdateEvent); }
    void OnLateFrame() override { RaiseWhileRunning(LateUpdateEvent); }

    void RaiseWhileRunning(const Event<>& event) const {
        if (_isRun) event.Raise();
    }

    bool _isRun = false;
};

}  // namespace Quorvane
