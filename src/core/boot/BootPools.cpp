/*
 * Keeps two families of pools, each made on first use as a component on its own child node: typed
 * pools, keyed by class and name, and node pools, keyed by name alone. Looking a pool up and
 * filling it are separate steps, so a pool can exist without being ready, and the methods here
 * check Ready before they use one. Failures are thrown, apart from a few repeat or late loads that
 * are only logged.
 */
#include "base/Format.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/pools/TypedPool.h"

namespace Quorvane {
namespace {

std::string NotLoadedText(const ObjectKind& kind, const std::string& name) {
    return Format("Typed Pool \"{0}\":\"{1}\" Not Loaded", kind.name, name);
}

[[noreturn]] void ThrowNotLoaded(const NodePool& pool) {
    throw std::logic_error(Format("Pool \"{0}\" Not Loaded", pool.GetNode().Name()));
}

}  // namespace

Node& Boot::AddPoolNode(std::string_view name) {
    // A pool named "Shell" gets a node named "Shell_Pool", under the host itself when the scene
    // set no parent for pools.
    return (poolsParent ? *poolsParent : GetNode()).AddChild(std::string(name) + "_Pool");
}

TypedPool& Boot::PoolOf(const ObjectKind& kind, const std::string& name) {
    // The lookup inserts a null entry for a new key, which the next line fills.
    Ref<TypedPool>& pool = _typedPools[{kind.name, name}];
    if (!pool) pool = AddPoolNode(name).Add<TypedPool>();
    return *pool;
}

void Boot::LoadPool(const ObjectKind& kind, std::string_view assetName) {
    const std::string name = kind.Resolve(assetName);
    TypedPool& pool = PoolOf(kind, name);
    if (pool.Ready()) return Log::Error("Typed Pool \"{}\":\"{}\" Already Loaded", kind.name, name);

    auto source = Bootstrapper::ResourcesManager().Load<ObjectTemplate>(name);
    if (!source) throw std::logic_error(Format("Pool Asset \"{0}\":\"{1}\" Not Found", kind.name, name));
    pool.Init(std::move(*source), kind);
}

bool Boot::IsPoolLoaded(const ObjectKind& kind, std::string_view assetName) {
    // Uses find rather than PoolOf, so that asking does not create an entry and a node.
    const auto found = _typedPools.find({kind.name, kind.Resolve(assetName)});
    return found != _typedPools.end() && found->second && found->second->Ready();
}

void Boot::UnloadPool(const ObjectKind& kind, std::string_view poolName) {
    const std::string name = kind.Resolve(poolName);
    TypedPool& pool = PoolOf(kind, name);
    if (!pool.Ready()) throw std::logic_error(NotLoadedText(kind, name));
    pool.Deinit();
}

BaseObj& Boot::SpawnObject(const ObjectKind& kind, std::string_view poolName, Node* parent) {
    const std::string name = kind.Resolve(poolName);
    TypedPool& pool = PoolOf(kind, name);
    if (!pool.Ready()) {
        Log::Error("{}", NotLoadedText(kind, name));
        // The name is already resolved, and resolving it again changes nothing. A missing asset
        // throws here, before the spawn below.
        LoadPool(kind, name);
    }
    return pool.Spawn(parent);
}

void Boot::DespawnObject(const ObjectKind& kind, std::string_view poolName, BaseObj& object) {
    const TypedPool& pool = PoolOf(kind, kind.Resolve(poolName));
    if (!pool.Ready()) ThrowNotLoaded(pool);
    // The pool is looked up only for the check; the object takes itself out of play.
    object.Despawn();
}

SceneObjectPool& Boot::PoolOf(std::string_view name) {
    auto found = _goPools.find(name);
    if (found == _goPools.end()) found = _goPools.emplace(name, AddPoolNode(name).Add<SceneObjectPool>()).first;
    return *found->second;
}

SceneObjectPool& Boot::LoadedPoolOf(std::string_view name) {
    // An unknown name still gets its node and entry before the throw, and a later PreSpawn fills
    // that same pool.
    SceneObjectPool& pool = PoolOf(name);
    if (!pool.Ready()) ThrowNotLoaded(pool);
    return pool;
}

void Boot::PreSpawn(const ObjectTemplate& source) {
    SceneObjectPool& pool = Instance().PoolOf(source.name);
    if (pool.Ready()) return Log::Info("Pool already loaded {}", source.name);
    pool.Init(source);
}

void Boot::PreSpawn(std::string_view assetName) {
    SceneObjectPool& pool = Instance().PoolOf(assetName);
    if (pool.Ready()) throw std::logic_error(Format("Pool \"{0}\" Already Loaded", assetName));

    auto source = Bootstrapper::ResourcesManager().Load<ObjectTemplate>(assetName);
    if (!source) throw std::logic_error(Format("Cannot Load The Template Of Pool \"{0}\"", assetName));
    pool.Init(std::move(*source));
}

Node& Boot::Spawn(ParentNode parent, std::string_view poolName) {
    return Instance().LoadedPoolOf(poolName).Spawn(parent.node);
}

Node& Boot::Spawn(std::string_view poolName) {
    return Instance().LoadedPoolOf(poolName).Spawn(nullptr);
}

void Boot::Despawn(Node* object) {
    // The node's own name is the key, so a node named "Shell" goes back to the pool "Shell".
    if (object) Instance().LoadedPoolOf(object->Name()).Despawn(*object);
}

}  // namespace Quorvane
