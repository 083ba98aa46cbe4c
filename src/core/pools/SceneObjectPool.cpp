/*
 * Lends copies of a template and grows when none is free. _list holds the copies made, _spawned
 * those that are out, and _free is a stack of those that wait. ForgetDestroyed leaves _free alone,
 * so Take drops dead entries from its end.
 */
#include "core/pools/SceneObjectPool.h"

#include <algorithm>

namespace Quorvane {

void NodePool::Enlarge(int capacity) {
    while (Capacity() < capacity) {
        Node& copy = _orig.InstantiateInactive(&GetNode());
        copy.SetName(ObjName());
        _list.emplace_back(copy);
        _free.emplace_back(copy);
    }
}

Node& NodePool::Take(Node* parent) {
    while (!_free.empty() && !_free.back()) _free.pop_back();
    if (_free.empty()) {
        ForgetDestroyed();
        // A capacity of 16 becomes 32, and one of 0 becomes 1.
        Enlarge(std::max(1, Capacity() * 2));
    }
    Node& node = *_free.back();
    _free.pop_back();
    _spawned.emplace_back(node);

    node.SetPosition({});
    node.SetRotation({});
    if (parent) node.SetParent(parent);
    // Comes last, so hooks that run on activation find the pose and parent in place.
    node.SetActive(true);
    return node;
}

void NodePool::TakeBack(Node& node) {
    // Without this check a second return would put the node in _free twice and lend it to two
    // callers.
    if (std::erase(_spawned, &node) == 0) return;
    node.SetActive(false);
    node.SetParent(&GetNode());
    _free.emplace_back(node);
}

void NodePool::Clear() {
    ForgetDestroyed();
    for (const auto& node : _list) node->Destroy();
    _list.clear();
    _spawned.clear();
    _free.clear();
    _orig = {};
    _ready = false;
}

// A copy that is still out when its scene ends is destroyed with the parent it was given.
void NodePool::ForgetDestroyed() {
    for (auto* nodes : {&_list, &_spawned}) std::erase_if(*nodes, [](const Ref<Node>& node) { return !node; });
}

void SceneObjectPool::Init(ObjectTemplate orig) {
    constexpr int FirstFill = 16;
    _orig = std::move(orig);
    Enlarge(FirstFill);
    _ready = true;
}

}  // namespace Quorvane
