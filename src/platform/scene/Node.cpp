/*
 * Maintains the tree of nodes, their activity flags and the searches through them. Each node is
 * owned by its parent's child list, and Detach hands that ownership over for a move or for
 * destruction. SetActive, SetParent and the building AddChild all end in UpdateActivity, which
 * recomputes flags downwards, gathers the components affected and only then lets NotifyActivity
 * call them.
 */
#include "platform/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>

#include "platform/scene/Engine.h"

namespace Platform {

std::string ReadableName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free as the deleter. It is null on
    // failure, and the raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return name ? name.get() : type.name();
}

Node::Node(Engine& engine, Node* parent, std::string name) : _engine(engine), _parent(parent), _name(std::move(name)) {
    if (!parent) return;
    _layer = parent->_layer;
    _activeInTree = parent->_activeInTree;
}

Node::~Node() {
    _children.clear();
    // Components go last to first. The cache is emptied before each one, so a destructor that
    // calls Get cannot receive a component already freed.
    while (!_components.empty()) {
        _lookups.clear();
        _components.pop_back();
    }
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Node::SetLayerRecursively(int layer) {
    _layer = layer;
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active) UpdateActivity();
}

// Flags first, hooks after: a hook may start a routine on a child, or switch any of these nodes again.
void Node::UpdateActivity() {
    ++_engine._treeVersion;
    std::vector<Component*> changed;
    SpreadActivity(changed);
    NotifyActivity(changed);
}

// Needs a parent, so it is not for the top node. An unchanged flag ends the descent, since nothing
// below can have changed through it: with A off above B, switching B off alters only B's own flag
// and collects no components.
void Node::SpreadActivity(std::vector<Component*>& changed) {
    const bool activeInTree = _active && !_underConstruction && _parent->_activeInTree;
    if (std::exchange(_activeInTree, activeInTree) == activeInTree) return;
    for (const auto& component : _components) changed.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(changed);
}

void Node::NotifyActivity(const std::vector<Component*>& changed) {
    for (auto* component : changed) {
        if (!component->_node->_activeInTree) component->StopRoutines();
    }
    // A separate pass, so that every component in the batch has been through EnsureCreated before
    // UpdateRunning is called on the first.
    for (auto* component : changed) component->EnsureCreated();
    for (auto* component : changed) component->UpdateRunning();
}

void Node::Destroy() {
    if (std::exchange(_doomed, true)) return;
    ++_engine._treeVersion;
    _engine._doomedNodes.emplace_back(this);
}

void Node::DestroyChildren() {
    for (const auto& child : _children) child->Destroy();
}

// Kills all Refs into the subtree before the first destructor runs, so no destructor can reach a
// half-destroyed neighbour through one.
void Node::RetireSubtree() {
    Retire();
    for (const auto& component : _components) component->Retire();
    for (const auto& child : _children) child->RetireSubtree();
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = _engine._top.get();
    if (parent == _parent) return;
    if (parent->IsUnder(*this)) throw std::logic_error("Node " + Path() + " cannot be put under itself");

    // The world pose must be read while the old parent is still in place.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    parent->_children.push_back(Detach());
    _parent = parent;
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent->WorldScale();
        // Skipped when an inherited axis is zero, as no local scale could restore the old one.
        // Otherwise a world scale of 6 under a parent of scale 2 becomes a local 3.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    UpdateActivity();
}

// The caller must keep the result or the node is freed. The old parent pointer stays set, which
// SetSiblingIndex relies on.
std::unique_ptr<Node> Node::Detach() {
    ++_engine._treeVersion;
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Node& Node::AddChild(std::string name) {
    ++_engine._treeVersion;
    return *_children.emplace_back(new Node(_engine, this, std::move(name)));
}

Node& Node::AddChild(std::string name, const Template& build) {
    Node& child = AddChild(std::move(name));
    // Holds the child inactive whatever its parent's state, so hooks wait until the template has
    // set all fields. If the build throws, the flag stays set and the child remains inactive until
    // it is destroyed.
    child._underConstruction = true;
    child._activeInTree = false;
    try {
        build(child);
    } catch (...) {
        child.Destroy();
        throw;
    }
    child._underConstruction = false;
    child.UpdateActivity();
    return child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = _parent->_children;
    // The count is already one lower after Detach. Of three siblings, index 3 is clamped to 2,
    // which is the end of the remaining two.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name == path) return child.get();
        // The first child to match the leading name decides the result; later siblings of the same
        // name are not tried.
        if (child->_name == path.substr(0, slash)) return child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindByName(std::string_view name, Search search) const {
    for (const auto& child : _children) {
        if (search == Search::ActiveOnly && !child->_active) continue;
        if (child->_name == name) return child.get();
        if (auto* found = child->FindByName(name, search)) return found;
    }
    return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    ++_engine._treeVersion;
    Component& added = *_components.emplace_back(std::move(component));
    // A cached null, or an answer for a base type, may be outdated now. This comes before the
    // hooks, which may call Get.
    _lookups.clear();
    added._node = this;
    added.EnsureCreated();
    added.UpdateRunning();
    return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("Node {} has no {}", Path(), ReadableName(type)));
}

// Walks the live lists, so the visitor must not add, remove or move nodes or components.
bool Node::VisitComponents(Search search, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : _components) {
        if (visit(*component)) return true;
    }
    return std::ranges::any_of(_children, [&](const auto& child) {
        return (child->_active || search == Search::IncludeInactive) && child->VisitComponents(search, visit);
    });
}

}  // namespace Platform
