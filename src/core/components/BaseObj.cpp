/*
 * Remembers which pool lent the object and hands it back on despawn.
 */
#include "core/components/BaseObj.h"

#include "core/pools/TypedPool.h"

namespace Quorvane {

void BaseObj::Spawn(TypedPool* pool) {
    _pool = pool;
    _spawned = true;
    OnSpawn();
}

void BaseObj::Despawn() {
    OnDespawn();
    _spawned = false;
    // Emptied before the call, so a repeated or nested Despawn finds no pool.
    if (const auto pool = std::exchange(_pool, nullptr)) pool->Despawn(*this);
}

}  // namespace Quorvane
