#pragma once

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace Platform {

class Engine;
class Node;

/// A piece of behaviour or data on a node, made by `Node::Add`. It has no node yet in its constructor.
///
/// Hooks, in order: `OnCreate` (at the node's first activation, after the template has set the fields), `OnEnable`,
/// `OnStart` (before the first frame), `OnPhysicsStep`, `OnFrame`, `OnLateFrame`, `OnDisable`, `OnDestroy` (only after
/// an `OnCreate`). When a subtree is activated all of it is created, parents first, before any of it is enabled.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    Engine& GetEngine() const;
    /// Game seconds since the last frame, or the length of the physics step.
    float DeltaTime() const;

    /// The component's own switch, apart from its node's.
    bool IsComponentEnabled() const { return _enabled; }
    void SetComponentEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component from its node at the end of the frame.
    void DestroyComponent();

    /// Runs the routine's first step now. It ends when the node is deactivated, but not when the component is
    /// disabled. On an inactive node nothing runs and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();
    /// Calls back after that much game time, on the same terms as a routine.
    RoutineHandle After(double seconds, std::function<void()> callback);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class Node;

    enum Tick { PhysicsTick, FrameTick, LateTick, TickCount };

    // Override these freely. They are private because these defaults take the component off that hook's list.
    virtual void OnPhysicsStep() { _wantsTick[PhysicsTick] = false; }
    virtual void OnFrame() { _wantsTick[FrameTick] = false; }
    virtual void OnLateFrame() { _wantsTick[LateTick] = false; }

    void CallHook(void (Component::*hook)());
    void EnsureCreated();
    void UpdateRunning();
    void EnsureStarted();
    void NotifyDestroyed();

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    bool _wantsTick[TickCount] = {true, true, true};
    bool _listed[TickCount] = {};
};

}  // namespace Platform
