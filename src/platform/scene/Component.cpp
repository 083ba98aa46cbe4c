/*
 * Moves a component through its life: its flags and its node's state decide whether it runs, and
 * each change calls the matching hook. `_running` changes only in `UpdateRunning`, and stays false
 * until `EnsureCreated` has done its work. Hooks go through `CallHook`, which logs a standard
 * exception so that the caller carries on.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"

namespace Platform {
namespace {

Routine CallAfter(double seconds, std::function<void()> callback) {
    co_await Wait::Seconds(seconds);
    callback();
}

}  // namespace

Engine& Component::GetEngine() const {
    return _node->GetEngine();
}

float Component::DeltaTime() const {
    return GetEngine().Time().delta;
}

void Component::SetComponentEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

void Component::DestroyComponent() {
    GetEngine()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInTree() || _destroyed) {
        Log::Warning("A routine cannot start on the inactive node {}", _node->Path());
        return {};
    }
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle; });
    // Listed before its first step, which may already deactivate the node.
    return GetEngine().StartRoutine(std::move(routine), _routines);
}

void Component::StopRoutines() {
    // The list is emptied first, so whatever a stopping routine sets off cannot disturb the loop.
    for (auto& routine : std::exchange(_routines, {})) routine.Stop();
}

RoutineHandle Component::After(double seconds, std::function<void()> callback) {
    return StartRoutine(CallAfter(seconds, std::move(callback)));
}

void Component::CallHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Exception(fmt::format("{} on {}", ReadableName(typeid(*this)), _node->Path()), error);
    }
}

void Component::EnsureCreated() {
    if (_created || _destroyed || !_node->IsActiveInTree()) return;
    // Set before the hook, so `OnCreate` is not repeated if it throws or leads back here.
    _created = true;
    CallHook(&Component::OnCreate);
}

void Component::UpdateRunning() {
    const bool running = _created && _enabled && !_destroyed && _node->IsActiveInTree();
    if (running == _running) return;
    // State and lists are settled before the hook, which may itself switch the component:
    // disabling it inside `OnEnable` calls `OnDisable` at once.
    _running = running;
    if (running) GetEngine().Enlist(*this);
    CallHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::EnsureStarted() {
    // `_started` is never reset here, so enabling a component again does not repeat `OnStart`.
    if (_running && !std::exchange(_started, true)) CallHook(&Component::OnStart);
}

void Component::NotifyDestroyed() {
    // Setting `_destroyed` makes `UpdateRunning` see a stopped component, so a running one gets
    // `OnDisable` before `OnDestroy`.
    if (std::exchange(_destroyed, true)) return;
    StopRoutines();
    UpdateRunning();
    if (_created) CallHook(&Component::OnDestroy);
}

}  // namespace Platform
