#pragma once

#include <deque>
#include <set>

#include "base/Format.h"
#include "core/pools/PoolObjectController.h"
#include "core/resources/Assets.h"

namespace Quorvane {

/// A pool that several owners can keep alive, each under a number of its own.
class IPool {
public:
    virtual ~IPool() = default;
    virtual void MarkAsNecessary(size_t customerHash) = 0;
    /// True when that was the last owner: the pool then destroys what it holds, and whatever still comes back.
    virtual bool Release(size_t customerHash) = 0;
};

/// The part of `Pool` that does not depend on what is pooled.
class PoolBase : public IPool, public Lifetime {
public:
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    ~PoolBase() override;

    void MarkAsNecessary(size_t customerHash) override { _customersHashes.insert(customerHash); }
    bool Release(size_t customerHash) override;

    /// Makes objects until there are `count`.
    void Prewarm(int count);
    void AcceptObject(PoolControllerBase& controller);
    std::string ToString() const;

protected:
    /// What the pool knows of its `T`.
    struct Kind {
        std::string_view name;
        PoolControllerBase* (*findController)(const Node& node);
    };

    PoolBase(ObjectTemplate source, int maxSize, Kind kind);
    static ObjectTemplate LoadTemplate(std::string_view path);
    PoolControllerBase& Take(Vec3 position, Quat rotation, Node* parent);

private:
    void ForgetDestroyed();
    void MakeObject();
    void Steal();
    void DestroyWaiting();

    ObjectTemplate _source;
    int _maxSize;
    Kind _kind;
    std::set<size_t> _customersHashes;
    std::deque<Ref<PoolControllerBase>> _innerObjects;
    std::vector<Ref<PoolControllerBase>> _connectedObjects;
    bool _released = false;
};

/// A pool of a template whose root carries a `PoolObjectController<T>`. The object that has waited longest goes out
/// first. Once there are `maxSize` objects (0 or less for no limit) and none is free, one that is out is stolen.
template <class T>
class Pool final : public PoolBase {
public:
    using Controller = PoolObjectController<T>;

    Pool(ObjectTemplate source, int maxSize) : PoolBase(std::move(source), maxSize, {TypeName<T>(), FindController}) {}
    Pool(std::string_view path, int maxSize) : Pool(LoadTemplate(path), maxSize) {}

    /// The pose is in world space. Without a parent the object is a root.
    Controller& GetPoolController(Vec3 position, Quat rotation, Node* parent) {
        return static_cast<Controller&>(Take(position, rotation, parent));
    }

    T& GetObject(Node* parent) { return GetObject({}, {}, parent); }

    template <class Derived = T>
    Derived& GetObject(Vec3 position, Quat rotation, Node* parent) {
        auto* object = dynamic_cast<Derived*>(&GetPoolController(position, rotation, parent).GetComponent());
        if (!object) throw std::logic_error(Format("Cant cast {0} to {1} at pool", TypeName<T>(), TypeName<Derived>()));
        return *object;
    }

private:
    static PoolControllerBase* FindController(const Node& node) { return node.Get<Controller>(); }
};

}  // namespace Quorvane
