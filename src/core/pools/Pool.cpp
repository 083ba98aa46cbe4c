/*
 * Lends out objects built from one template and takes them back for reuse. Take picks a waiting
 * object, makes one or steals one, places it and wakes its controller; the controller's
 * ReturnToPool leads back through AcceptObject. _connectedObjects lists the objects made, whether
 * out or waiting, while _innerObjects lists those that wait. Once the last customer has released
 * the pool, returning objects are destroyed.
 */
#include "core/pools/Pool.h"

#include "core/boot/Bootstrapper.h"

namespace Quorvane {

void PoolControllerBase::SetPool(PoolBase& pool) {
    _pool = &pool;
    // Lets an object that outlives its pool destroy itself instead of calling through a dangling
    // _pool.
    _poolIsAlive = pool.Watch();
}

void PoolControllerBase::TakeFromPool() {
    if (std::exchange(_inPool, false)) OnTakenFromPool();
}

void PoolControllerBase::ReturnToPool() {
    if (_inPool || !_pool) return;
    // Set before the hook, so a hook that leads back here returns at once.
    _inPool = true;
    BeforeReturnToPool();
    if (_poolIsAlive.expired()) return GetNode().Destroy();
    _pool->AcceptObject(*this);
}

PoolBase::PoolBase(ObjectTemplate source, int maxSize, Kind kind)
    : _source(std::move(source)), _maxSize(maxSize), _kind(kind) {
    if (!_source) throw std::invalid_argument("PoolObjectController cannot be null");
}

PoolBase::~PoolBase() {
    DestroyWaiting();
}

ObjectTemplate PoolBase::LoadTemplate(std::string_view path) {
    if (path.empty()) throw std::invalid_argument("Cannot create pool for null or empty path");
    auto source = Bootstrapper::ResourcesManager().Load<ObjectTemplate>(path);
    if (!source) throw std::invalid_argument(Format("There is no template \"{0}\" to make a pool of", path));
    return std::move(*source);
}

bool PoolBase::Release(size_t customerHash) {
    if (_customersHashes.erase(customerHash) == 0) {
        Log::Error("Object tries to release pool without prerequisite marking as necessary");
        return false;
    }
    if (!_customersHashes.empty()) return false;
    DestroyWaiting();
    _released = true;
    return true;
}

// Objects that are out count as well: with 3 out and 2 waiting, a count of 8 makes 3 more.
void PoolBase::Prewarm(int count) {
    ForgetDestroyed();
    while (std::ssize(_connectedObjects) < count) MakeObject();
}

void PoolBase::AcceptObject(PoolControllerBase& controller) {
    if (_released) return controller.GetNode().Destroy();
    _innerObjects.emplace_back(controller);
}

std::string PoolBase::ToString() const {
    return Format("DPool ({0}) for {1}", _source.name, _kind.name);
}

PoolControllerBase& PoolBase::Take(Vec3 position, Quat rotation, Node* parent) {
    // Destroyed objects must go first: they would use up _maxSize, and the front of the queue is
    // dereferenced below.
    ForgetDestroyed();
    if (_innerObjects.empty() && _maxSize > 0 && std::ssize(_connectedObjects) == _maxSize) Steal();
    if (_innerObjects.empty()) MakeObject();

    PoolControllerBase& controller = *_innerObjects.front();
    _innerObjects.pop_front();
    Node& node = controller.GetNode();
    node.SetPosition(position);
    node.SetRotation(rotation);
    node.SetParent(parent, Keep::WorldPose);
    // Comes after the placing, so that a sound or effect started by the hook begins at the new
    // pose.
    controller.TakeFromPool();
    return controller;
}

void PoolBase::ForgetDestroyed() {
    const auto isGone = [](const auto& controller) { return !controller || controller->GetNode().IsBeingDestroyed(); };
    std::erase_if(_innerObjects, isGone);
    std::erase_if(_connectedObjects, isGone);
}

void PoolBase::MakeObject() {
    if (_released) throw std::logic_error(ToString() + " was released");
    Node& node = _source.InstantiateInactive();
    PoolControllerBase* controller = _kind.findController(node);
    if (!controller) {
        node.Destroy();
        throw std::logic_error(Format("No pool controller for {0} on the template \"{1}\"", _kind.name, _source.name));
    }
    controller->SetPool(*this);
    _innerObjects.emplace_back(controller);
    _connectedObjects.emplace_back(controller);
}

// Take calls this when nothing waits. Ties go to the later object: priorities 4, 9, 9 pick the
// third. Its return puts it in _innerObjects, where Take finds it.
void PoolBase::Steal() {
    Ref<PoolControllerBase> best = _connectedObjects.front();
    for (const auto& candidate : _connectedObjects) {
        if (candidate->GetStealPriority() >= best->GetStealPriority()) best = candidate;
    }
    best->ReturnToPool();
}

void PoolBase::DestroyWaiting() {
    for (const auto& controller : std::exchange(_innerObjects, {})) {
        if (controller) controller->GetNode().Destroy();
    }
}

}  // namespace Quorvane
