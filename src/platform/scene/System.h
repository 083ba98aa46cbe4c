#pragma once

#include "base/Lifetime.h"

namespace Platform {

class Engine;

/// A service of the platform: physics, drawing, sound. `engine.Get<T>()` makes one on first use, as `T(engine)`.
/// Systems are destroyed after all nodes, the newest first: `Get` in the constructor what the destructor needs.
/// The hooks are listed in the order of a frame.
class System : public Lifetime {
public:
    explicit System(Engine& engine) : _engine(engine) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    Engine& GetEngine() const { return _engine; }

    /// Takes in what happened outside: devices, the network, workers.
    virtual void OnInput() {}
    /// After the components' `OnPhysicsStep`; none or several times a frame.
    virtual void OnPhysicsStep() {}
    /// Before the components' `OnFrame`.
    virtual void OnBeforeFrame() {}
    virtual void OnUIEvents() {}
    /// After the routines: tweens, animators.
    virtual void OnAnimate() {}
    /// After the components' `OnLateFrame`, whether the frame is drawn or not.
    virtual void OnAfterLateFrame() {}
    virtual void OnDraw() {}

private:
    Engine& _engine;
};

}  // namespace Platform
