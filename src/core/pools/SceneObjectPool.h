#pragma once

#include "core/components/BaseBehaviour.h"
#include "core/resources/Assets.h"

namespace Quorvane {

/// The copies of one template. Free ones wait switched off under the pool's node; the last one back is the next one
/// out. A pool doubles when it runs dry and never shrinks. A copy's `OnCreate` runs when it is first handed out.
class NodePool : public BaseBehaviour {
public:
    bool Ready() const { return _ready; }
    /// The name of the template, and of every copy.
    const std::string& ObjName() const { return _orig.name; }
    int Capacity() const { return static_cast<int>(_list.size()); }
    int SpawnedCount() const { return static_cast<int>(_spawned.size()); }

protected:
    void Enlarge(int capacity);
    Node& Take(Node* parent);
    /// Ignores a node that this pool has not lent out.
    void TakeBack(Node& node);
    void Clear();

    ObjectTemplate _orig;
    bool _ready = false;
    std::vector<Ref<Node>> _list;
    std::vector<Ref<Node>> _spawned;

private:
    void ForgetDestroyed();

    std::vector<Ref<Node>> _free;
};

/// A pool of plain nodes such as effects and sounds, which are told nothing. Reach it through `Boot`.
class SceneObjectPool final : public NodePool {
public:
    void Init(ObjectTemplate orig);
    Node& Spawn(Node* parent) { return Take(parent); }
    void Despawn(Node& object) { TakeBack(object); }
};

}  // namespace Quorvane
