#pragma once

#include "core/boot/ObjectKind.h"
#include "core/pools/SceneObjectPool.h"

namespace Quorvane {

/// A pool of one kind of `BaseObj`, whose objects hear `OnSpawn` and `OnDespawn`. Reach it through `Boot`.
class TypedPool final : public NodePool {
public:
    /// Fills the pool to the kind's `PreSpawn`. Throws when the template's root is not of that kind.
    void Init(ObjectTemplate orig, ObjectKind kind);
    /// Despawns what is out and destroys every object. The pool may be initialised again.
    void Deinit();

    BaseObj& Spawn(Node* parent);
    /// Tells the object nothing: use `BaseObj::Despawn`.
    void Despawn(BaseObj& object) { TakeBack(object.GetNode()); }

private:
    std::optional<ObjectKind> _kind;
};

}  // namespace Quorvane
