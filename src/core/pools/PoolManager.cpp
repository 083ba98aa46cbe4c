/*
 * Records who needs a pool, with a hash of the customer's address standing for the customer, and
 * drops the pool with its last one.
 */
#include "core/pools/PoolManager.h"

namespace Quorvane {

void PoolManager::MarkPoolAsCustom(const std::string& path, const void* customer) {
    if (!IsPath(path, "mark pool as necessary")) return;
    const auto pool = _pools.find(path);
    // Marking makes no pool, so GetPool has to come first.
    if (pool == _pools.end()) return Log::Error("PoolManager: Trying to mark unexisted pool ({}) as necessary", path);
    pool->second->MarkAsNecessary(std::hash<const void*>{}(customer));
}

void PoolManager::ReleasePool(const std::string& path, const void* customer) {
    if (customer) ReleasePool(path, std::hash<const void*>{}(customer));
}

void PoolManager::ReleasePool(const std::string& path, size_t customerHash) {
    if (!IsPath(path, "release pool")) return;
    const auto pool = _pools.find(path);
    // Erasing destroys the pool, so an object that is still out finds _poolIsAlive expired when it
    // returns and destroys its node.
    if (pool != _pools.end() && pool->second->Release(customerHash)) _pools.erase(pool);
}

bool PoolManager::IsPath(const std::string& path, std::string_view purpose) {
    if (path.empty()) Log::Error("PoolManager: Trying to {} by null or empty path", purpose);
    return !path.empty();
}

}  // namespace Quorvane
