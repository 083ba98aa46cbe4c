#pragma once

#include "core/components/BaseBehaviour.h"

namespace Quorvane {

class TypedPool;

/// An object that `Boot` creates or lends from a pool. Set it up in `OnSpawn` and clean it up in `OnDespawn`:
/// a pooled one is used many times, and a `Ref` to it stays alive between its uses.
class BaseObj : public BaseBehaviour {
public:
    /// How many a pool of this kind makes at first.
    virtual int PreSpawn() const { return 1; }

    bool Spawned() const { return _spawned; }
    bool NotSpawned() const { return !_spawned; }

    /// Called by the pool, or with null by the registry.
    virtual void Spawn(TypedPool* pool);
    /// Always calls `OnDespawn`, but returns the object to its pool only once.
    void Despawn();

protected:
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}

private:
    Ref<TypedPool> _pool;
    bool _spawned = false;
};

}  // namespace Quorvane
