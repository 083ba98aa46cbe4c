/*
 * Adds spawn and despawn calls to a node pool, for copies whose root carries one kind of object.
 */
#include "core/pools/TypedPool.h"

#include "base/Format.h"

namespace Quorvane {

void TypedPool::Init(ObjectTemplate orig, ObjectKind kind) {
    constexpr int DefaultFirstFill = 4;
    _orig = std::move(orig);
    _kind = kind;

    // One copy is needed first, because PreSpawn is read from an object: 10 then fills to 10, and
    // 0 to 4.
    Enlarge(1);
    const BaseObj* first = kind.find(*_list.front());
    if (!first) {
        // Copied, since Clear resets _orig, which ObjName refers to.
        const std::string name = ObjName();
        Clear();
        throw std::logic_error(
            Format("Pool Asset \"{0}\":\"{1}\" Does Not Contain Desired Component", kind.name, name));
    }
    Enlarge(first->PreSpawn() > 0 ? first->PreSpawn() : DefaultFirstFill);
    _ready = true;
}

void TypedPool::Deinit() {
    // Walks a copy, as a despawn can erase from _spawned.
    for (const auto& node : std::vector(_spawned)) {
        BaseObj* object = node ? _kind->find(*node) : nullptr;
        if (object && object->Spawned()) object->Despawn();
    }
    Clear();
}

BaseObj& TypedPool::Spawn(Node* parent) {
    BaseObj& object = *_kind.value().find(Take(parent));
    object.Spawn(this);
    return object;
}

}  // namespace Quorvane
