#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Event.h"
#include "base/Random.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Node.h"
#include "platform/scene/System.h"
#include "platform/scene/Templates.h"

namespace Platform {

enum class RoutinePoint;

struct EngineOptions {
    /// Where everything that the game keeps is written.
    std::filesystem::path dataDir;
    /// Outlives the engine. Null for the system's clock.
    const IClock* clock = nullptr;
    std::optional<uint64_t> seed;
};

/// Owns the scene tree and the systems, and runs frames when asked to. Main thread only.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One frame, `elapsed` real seconds after the last: scene load, input, physics steps, `OnFrame`, UI events,
    /// routines and tweens, `OnLateFrame`, drawing, end of frame, destruction.
    void RunFrame(double elapsed, bool draw = false);

    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale) { _time.scale = scale; }
    const IClock& Clock() const { return _options.clock ? *_options.clock : _systemClock; }
    Random& GetRandom() { return _random; }
    const std::filesystem::path& DataDir() const { return _options.dataDir; }

    // Systems

    template <class T>
    T& Get() {
        auto* system = Find<T>();
        return system ? *system : Emplace<T>();
    }
    /// Null when nothing has needed it yet.
    template <class T>
    T* Find() const {
        const size_t index = SystemIndex<T>();
        return index < _systemsByIndex.size() ? static_cast<T*>(_systemsByIndex[index]) : nullptr;
    }
    /// Makes a system with options of its own, as `T(engine, args...)`, ahead of its first use.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        return static_cast<T&>(AddSystem(SystemIndex<T>(), std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    // Nodes

    Templates& GetTemplates() { return _templates; }
    Node& AddRoot(std::string name) { return _top->AddChild(std::move(name)); }
    Node& AddRoot(std::string name, const Template& build) { return _top->AddChild(std::move(name), build); }
    /// Builds the named template under `parent`, or as a root. Throws when there is no such template.
    Node& Instantiate(std::string_view name, Node* parent = nullptr);
    /// In order, those kept across scenes included.
    std::vector<Node*> Roots() const { return _top->Children(); }
    /// Every `T` of the whole tree, depth first. Slow.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        return _top->FindAllInChildren<T>(search);
    }
    /// Changes whenever a node or component is added, moved in the tree, switched or destroyed.
    uint64_t TreeVersion() const { return _treeVersion; }

    // Scenes

    /// At the start of the next frame, replaces every root that is not kept across scenes. Requests load in order,
    /// one a frame. Throws when there is no such scene.
    void LoadScene(std::string name);
    bool IsLoadingScene() const { return !_scenesToLoad.empty(); }
    const std::string& SceneName() const { return _sceneName; }
    /// The roots that the next load will destroy.
    std::vector<Node*> SceneRoots() const;
    /// With the scene's name. `SceneLoaded` comes after the new nodes' `OnEnable` and before their `OnStart`.
    Event<const std::string&> SceneUnloaded, SceneLoaded;

    // Quitting

    void RequestQuit();
    bool HasQuit() const { return _hasQuit; }
    /// A handler refuses by clearing the flag.
    Event<bool&> QuitRequested;
    Event<> Quitting;
    /// Destroys every node now. Not from inside a frame.
    void DestroyAllNodes();

private:
    friend class Component;
    friend class Node;

    static size_t NextSystemIndex();
    template <class T>
    static size_t SystemIndex() {
        static const size_t index = NextSystemIndex();
        return index;
    }
    System& AddSystem(size_t index, std::unique_ptr<System> system);
    void CallSystems(void (System::*hook)());

    void AdvanceTime(double elapsed);
    void RunPhysicsSteps();
    void Enlist(Component& component);
    void StartComponents();
    void TickComponents(Component::Tick tick, void (Component::*hook)());
    RoutineHandle StartRoutine(Routine routine, std::vector<RoutineHandle>& ownersList);
    void ResumeRoutines(RoutinePoint point);
    void LoadNextScene();
    void DestroyDoomed();

    EngineOptions _options;
    SystemClock _systemClock;
    Random _random;
    FrameTime _time;
    double _unsimulatedTime = 0;
    Templates _templates;
    std::vector<std::unique_ptr<System>> _systems;
    std::vector<System*> _systemsByIndex;

    std::unique_ptr<Node> _top;
    uint64_t _treeVersion = 0;
    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<Component>> _ticking[Component::TickCount];
    std::vector<std::shared_ptr<RoutineTask>> _routines;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;

    std::string _sceneName;
    std::vector<std::string> _scenesToLoad;
    bool _hasQuit = false;
};

}  // namespace Platform
