/*
 * Runs the game frame by frame: `RunFrame` advances time, then calls systems, component ticks and
 * routines in a fixed order. Running components reach the tick lists through `Enlist` and are
 * dropped after a tick once they stop running or want no more of it. Destruction waits for the end
 * of the frame.
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/scene/RoutineTask.h"

namespace Platform {
namespace {

/// After a longer hitch the game slows down, or catching up on physics would make the next frame longer still.
constexpr double LongestFrame = 1.0 / 3;

}  // namespace

Engine::Engine(EngineOptions options)
    : _options(std::move(options)),
      _random(_options.seed ? Random(*_options.seed) : Random()),
      _top(new Node(*this, nullptr, "")) {}

Engine::~Engine() {
    DestroyAllNodes();
    _routines.clear();
    _templates = {};
    // Systems go in reverse order of adding, so each is destroyed while those added before it
    // still exist. It leaves both lists before its destructor runs.
    while (!_systems.empty()) {
        const auto system = std::move(_systems.back());
        _systems.pop_back();
        std::ranges::replace(_systemsByIndex, system.get(), nullptr);
    }
}

void Engine::RunFrame(double elapsed, bool draw) {
    AdvanceTime(elapsed);
    if (IsLoadingScene()) Guarded("a scene load", [this] { LoadNextScene(); });
    CallSystems(&System::OnInput);
    RunPhysicsSteps();
    CallSystems(&System::OnBeforeFrame);
    TickComponents(Component::FrameTick, &Component::OnFrame);
    CallSystems(&System::OnUIEvents);
    ResumeRoutines(RoutinePoint::Frame);
    CallSystems(&System::OnAnimate);
    TickComponents(Component::LateTick, &Component::OnLateFrame);
    CallSystems(&System::OnAfterLateFrame);
    if (draw) CallSystems(&System::OnDraw);
    ResumeRoutines(RoutinePoint::EndOfFrame);
    DestroyDoomed();
}

// At scale 1, a frame of 0.5 s moves game time by a third of a second and real time by the full
// 0.5. At scale 0 game time stands still while frames and real time go on.
void Engine::AdvanceTime(double elapsed) {
    const double delta = std::min(elapsed, LongestFrame) * _time.scale;
    ++_time.frame;
    _time.realDelta = static_cast<float>(elapsed);
    _time.realNow += elapsed;
    _time.delta = static_cast<float>(delta);
    _time.now += delta;
    _unsimulatedTime += delta;
}

// `_time.delta` holds the step's length while steps run, so `DeltaTime` fits both kinds of tick;
// `_time.now` already stands at the frame's time. With 2.5 steps' worth of time waiting, two steps
// run, half a step is carried over and `physicsBlend` is 0.5.
void Engine::RunPhysicsSteps() {
    const float frameDelta = std::exchange(_time.delta, PhysicsStepTime);
    for (; _unsimulatedTime >= PhysicsStepTime; _unsimulatedTime -= PhysicsStepTime) {
        TickComponents(Component::PhysicsTick, &Component::OnPhysicsStep);
        CallSystems(&System::OnPhysicsStep);
        ResumeRoutines(RoutinePoint::PhysicsStep);
    }
    _time.delta = frameDelta;
    _time.physicsBlend = static_cast<float>(_unsimulatedTime / PhysicsStepTime);
}

// The count is shared by all engines, so one engine's `_systemsByIndex` may have null gaps.
size_t Engine::NextSystemIndex() {
    static size_t count = 0;
    return count++;
}

System& Engine::AddSystem(size_t index, std::unique_ptr<System> system) {
    if (index >= _systemsByIndex.size()) _systemsByIndex.resize(index + 1);
    System& added = *system;
    if (_systemsByIndex[index]) throw std::logic_error("The engine already has a " + ReadableName(typeid(added)));
    _systemsByIndex[index] = &added;
    _systems.push_back(std::move(system));
    return added;
}

// Here and below, lists are walked by index because a hook may add to them.
void Engine::CallSystems(void (System::*hook)()) {
    // The size is read anew each round, so a system added by a hook gets the same hook in this
    // pass.
    for (size_t i = 0; i < _systems.size(); ++i) {
        System& system = *_systems[i];
        try {
            (system.*hook)();
        } catch (const std::exception& error) {
            Log::Exception(ReadableName(typeid(system)), error);
        }
    }
}

void Engine::Enlist(Component& component) {
    if (!component._started) _toStart.emplace_back(component);
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        // `_listed` prevents a second entry when a component is switched off and on again before
        // its list is tidied.
        if (!component._wantsTick[tick] || std::exchange(component._listed[tick], true)) continue;
        _ticking[tick].emplace_back(component);
    }
}

void Engine::StartComponents() {
    // Also reaches components that an `OnStart` enables. As this runs before each tick, one
    // enabled during `OnFrame` is started before its first `OnLateFrame`.
    for (size_t i = 0; i < _toStart.size(); ++i) {
        if (auto* component = _toStart[i].Get()) component->EnsureStarted();
    }
    _toStart.clear();
}

void Engine::TickComponents(Component::Tick tick, void (Component::*hook)()) {
    StartComponents();
    auto& list = _ticking[tick];
    // The count is fixed beforehand, so components enlisted during the tick wait for the next one.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        auto* component = list[i].Get();
        if (component && component->_running && component->_started) component->CallHook(hook);
    }
    // Entries are removed only now, so indices hold during the loop. A hook left at its default
    // clears `_wantsTick` on its first call, and the component drops off here.
    std::erase_if(list, [tick](const Ref<Component>& component) {
        if (!component) return true;
        component->_listed[tick] = component->_running && component->_wantsTick[tick];
        return !component->_listed[tick];
    });
}

RoutineHandle Engine::StartRoutine(Routine routine, std::vector<RoutineHandle>& ownersList) {
    const auto task = std::make_shared<RoutineTask>(_time, std::move(routine));
    _routines.push_back(task);
    ownersList.emplace_back(task);
    task->Resume();
    return RoutineHandle(task);
}

void Engine::ResumeRoutines(RoutinePoint point) {
    // Routines started during this pass are not resumed in it; they have already taken their first
    // step.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->ResumeIfDue(point);
    std::erase_if(_routines, [](const auto& task) { return !task->IsRunning(); });
}

void Engine::RequestQuit() {
    if (_hasQuit) return;
    bool allowed = true;
    QuitRequested.Raise(allowed);
    if (!allowed) return;
    // Set before the event, so a listener that asks to quit again returns at once. A refused
    // request leaves no mark and can be repeated.
    _hasQuit = true;
    Quitting.Raise();
}

}  // namespace Platform
