#pragma once

#include <map>

#include "core/pools/Pool.h"

namespace Quorvane {

/// Shares `Pool`s by the path of their template. An empty path is logged and gives null.
class PoolManager final : public System {
public:
    using System::System;

    static PoolManager& Instance() { return Host().Get<PoolManager>(); }

    /// `maxSize` counts only for the call that makes the pool. Throws when the path's pool is of another kind.
    template <class T>
    Pool<T>* GetPool(const std::string& path, int maxSize) {
        if (!IsPath(path, "create pool")) return nullptr;
        if (!_pools.contains(path)) _pools.emplace(path, std::make_unique<Pool<T>>(path, maxSize));
        return &dynamic_cast<Pool<T>&>(*_pools.at(path));
    }

    template <class T>
    PoolObjectController<T>* GetObject(const std::string& path, Vec3 position, Quat rotation, Node* parent) {
        Pool<T>* pool = GetPool<T>(path, -1);
        return pool ? &pool->GetPoolController(position, rotation, parent) : nullptr;
    }

    void MarkPoolAsCustom(const std::string& path, const void* customer);
    /// Forgets the pool when that was its last customer.
    void ReleasePool(const std::string& path, const void* customer);
    void ReleasePool(const std::string& path, size_t customerHash);

private:
    static bool IsPath(const std::string& path, std::string_view purpose);

    std::map<std::string, std::unique_ptr<IPool>> _pools;
};

}  // namespace Quorvane
