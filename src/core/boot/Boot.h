#pragma once

#include <map>

#include "core/boot/ObjectKind.h"
#include "core/components/SceneCameraBase.h"
#include "core/resources/Assets.h"

namespace Quorvane {

class Localization;
class Map;
class SceneObjectPool;

/// A node to put something under, however the caller happens to hold it. Null leaves the choice to the callee.
struct ParentNode {
    ParentNode(Node& parent) : node(&parent) {}
    ParentNode(Node* parent) : node(parent) {}
    ParentNode(const Ref<Node>& parent) : node(parent.Get()) {}

    Node* node;
};

/// The host that outlives every scene: the registry of single objects, the pools, map loading and timers.
/// Wherever a name may be left out, it is the name of the class.
class Boot final : public BaseBehaviour {
public:
    static constexpr std::string_view StartScene = "Start";
    static constexpr std::string_view WndNumArg = "wndnum";

    // Set by the scene.
    Ref<SceneCameraBase> sceneCamera;
    Ref<Node> canvas;
    Ref<Node> poolsParent;

    /// Initialises the scene's host when that has not happened yet. Throws when the scene has none.
    static Boot& Instance();
    static bool Exists();

    static Node& Transform() { return Instance().GetNode(); }
    static Node& Canvas() { return *Instance().canvas; }
    static SceneCameraBase& SceneCamera() { return *Instance().sceneCamera; }
    static Quorvane::Localization& Localization() { return *Instance()._localization; }
    /// Null between two maps.
    static Quorvane::Map* Map() { return Instance()._map.Get(); }
    static const std::string& SceneName() { return Host().SceneName(); }
    static int WndNum() { return Instance()._wndNum; }

    // The registry

    /// Makes the one `T` of that name from its template, or on an empty node when there is no template, and spawns
    /// it. Throws when it already exists.
    template <class T>
    static T& Create(ParentNode parent, std::string_view name = {}) {
        return static_cast<T&>(Instance().CreateObject(ObjectKind::Of<T>(), name, parent.node));
    }
    template <class T>
    static T& Create(std::string_view name = {}) {
        return Create<T>(Transform(), name);
    }
    /// Throws when it does not exist.
    template <class T>
    static T& Get(std::string_view name = {}) {
        return static_cast<T&>(Instance().GetObject(ObjectKind::Of<T>(), name));
    }
    /// Despawns and destroys it. Answers null, for the field that held it.
    template <class T>
    static std::nullptr_t DeCreate(std::string_view name = {}) {
        Instance().DestroyObject(ObjectKind::Of<T>(), name);
        return nullptr;
    }

    // Pools of `BaseObj`s

    template <class T>
    static void PreSpawn(std::string_view assetName = {}) {
        Instance().LoadPool(ObjectKind::Of<T>(), assetName);
    }
    /// For what pre-spawns once and may be set up again in a later battle: the pools outlive the battle's scene.
    template <class T>
    static bool PoolLoaded(std::string_view assetName = {}) {
        return Instance().IsPoolLoaded(ObjectKind::Of<T>(), assetName);
    }
    /// A pool that was not pre-spawned is loaded now, with an error in the log.
    template <class T>
    static T& Spawn(ParentNode parent, std::string_view poolName = {}) {
        return static_cast<T&>(Instance().SpawnObject(ObjectKind::Of<T>(), poolName, parent.node));
    }
    template <class T>
    static T& Spawn(std::string_view poolName = {}) {
        return Spawn<T>(static_cast<Node*>(nullptr), poolName);
    }
    /// The same as `object.Despawn()`, but throws when the pool is not loaded.
    template <std::derived_from<BaseObj> T>
    static void Despawn(T& object, std::string_view poolName = {}) {
        Instance().DespawnObject(ObjectKind::Of<T>(), poolName, object);
    }
    /// Tears the pool down.
    template <class T>
    static void UnSpawn(std::string_view name = {}) {
        Instance().UnloadPool(ObjectKind::Of<T>(), name);
    }

    // Pools of plain nodes. These must be pre-spawned, and a node finds its pool by its name, so do not rename it.

    /// Harmless when the pool is already loaded.
    static void PreSpawn(const ObjectTemplate& source);
    /// Throws when the pool is already loaded.
    static void PreSpawn(std::string_view assetName);
    static Node& Spawn(ParentNode parent, std::string_view poolName);
    static Node& Spawn(std::string_view poolName);
    static Node& Spawn(ParentNode parent, const ObjectTemplate& source) { return Spawn(parent, source.name); }
    static Node& Spawn(const ObjectTemplate& source) { return Spawn(source.name); }
    /// Ignores null, and a node that is not out.
    static void Despawn(Node* object);

    // Maps

    /// Loads the scene, then its map, then calls back. A second request for a scene that is on its way is dropped;
    /// a request for another scene takes its place.
    static void LoadMap(const std::string& mapName, std::function<void()> callback, bool async);
    /// Parks the scene camera under `parent`, at its origin.
    static void PlaceCam(Node& parent);
    /// Brings the scene camera back, so that it does not end with the scene it was parked in.
    static void ReturnCam();

    // Time

    /// Calls back at the end of the `frames`th frame, this one counted; for 0 or less, at once.
    static void WaitFrames(int frames, const Lifetime& owner, std::function<void()> callback);
    /// Calls back after that many game seconds; for 0, at once.
    static void WaitTime(float time, const Lifetime& owner, std::function<void()> callback);
    /// Only for a callback that captures nothing that can die, or that is guarded already.
    static void WaitFrames(int frames, std::function<void()> callback);
    static void WaitTime(float time, std::function<void()> callback);

    /// The routine outlives its caller: keep the handle in an `OwnedRoutine` when the routine uses the caller.
    static RoutineHandle StartCoRoutine(Routine routine);
    static void StopCoRoutine(RoutineHandle routine) { routine.Stop(); }

    /// Raised with the whole seconds of real time since the start, whenever that number has grown.
    static Event<int>& OnSecondTick() { return Instance()._onSecondTick; }

private:
    using Key = std::pair<std::string_view, std::string>;  // The class and the name.

    static Boot& FindBoot();
    void InitImpl();
    void OnCreate() override;
    void OnFrame() override;

    BaseObj& CreateObject(const ObjectKind& kind, std::string_view name, Node* parent);
    BaseObj& GetObject(const ObjectKind& kind, std::string_view name);
    void DestroyObject(const ObjectKind& kind, std::string_view name);

    TypedPool& PoolOf(const ObjectKind& kind, const std::string& name);
    SceneObjectPool& PoolOf(std::string_view name);
    SceneObjectPool& LoadedPoolOf(std::string_view name);
    Node& AddPoolNode(std::string_view name);
    void LoadPool(const ObjectKind& kind, std::string_view name);
    bool IsPoolLoaded(const ObjectKind& kind, std::string_view name);
    void UnloadPool(const ObjectKind& kind, std::string_view name);
    BaseObj& SpawnObject(const ObjectKind& kind, std::string_view name, Node* parent);
    void DespawnObject(const ObjectKind& kind, std::string_view name, BaseObj& object);

    void RequestScene(const std::string& name, bool async);
    Routine LoadSceneNextFrame();
    void OnSceneLoaded();
    void OnQuitRequested(bool& allowed);
    Quorvane::Map& FindMap();
    void FinishLoading();

    Ref<Quorvane::Localization> _localization;
    int _wndNum = 0;
    int _secondTick = 0;
    Event<int> _onSecondTick;

    std::map<Key, Ref<BaseObj>> _objects;
    std::map<Key, Ref<TypedPool>> _typedPools;
    std::map<std::string, Ref<SceneObjectPool>, std::less<>> _goPools;

    Ref<Quorvane::Map> _map;
    std::string _loadMapName;  // Empty unless a scene is on its way.
    std::function<void()> _loadMapCallback;
    RoutineHandle _loadRoutine;
    bool _sceneRequested = false;
    bool _sceneInLoading = false;
    bool _quitAfterLoading = false;
};

}  // namespace Quorvane
