#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Builds a subtree under `root` and sets its components' fields. No hook runs before it returns.
using Template = std::function<void(Node& root)>;

/// Which pose a node keeps when it changes parent.
enum class Keep { LocalPose, WorldPose };
/// Whether a search looks into nodes that are switched off. The node searched from is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

std::string ReadableName(const std::type_info& type);

/// A named place in the scene tree that owns its children and components. Store it as a `Ref<Node>`.
class Node final : public Object {
public:
    ~Node() override;

    Engine& GetEngine() const { return _engine; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Canvas/Shop/Buy"
    std::string Path() const;
    /// 0..31. A child made by `AddChild` starts on its parent's layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // Life

    /// The node's own flag.
    bool IsActive() const { return _active; }
    /// Its own flag and that of every ancestor.
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);
    /// Destroys the subtree at the end of the frame. Until then it goes on as before.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return _doomed; }
    /// Lets a root survive scene loads.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }

    // Tree

    /// Null for a root.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes this the last child of `parent`, or a root when that is null.
    void SetParent(Node* parent, Keep keep = Keep::LocalPose);
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    /// An empty child. Under an active node, components added to it start at once: to set fields first, pass `build`.
    Node& AddChild(std::string name);
    Node& AddChild(std::string name, const Template& build);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A copy, safe to walk while the tree changes.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }
    /// A child by name, or a deeper one by a path such as "Deck/Mast". Null when there is none.
    Node* FindChild(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Node* FindByName(std::string_view name, Search search = Search::IncludeInactive) const;

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, which may be an interface. Null when there is none.
    template <class T>
    T* Get() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [asked, answer] : _lookups) {
            if (asked == type) return static_cast<T*>(answer);
        }
        T* found = nullptr;
        for (const auto& component : _components) {
            if ((found = dynamic_cast<T*>(component.get()))) break;
        }
        _lookups.emplace_back(type, const_cast<std::remove_const_t<T>*>(found));
        return found;
    }
    /// Throws when there is none.
    template <class T>
    T& Require() const {
        if (auto* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        auto* found = Get<T>();
        return found ? *found : Add<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// On this node or the nearest ancestor.
    template <class T>
    T* FindInParents() const {
        auto* found = Get<T>();
        return found || !Parent() ? found : Parent()->FindInParents<T>();
    }
    /// On this node or below it, depth first.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        VisitComponents(search,
                        [&](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        VisitComponents(search, [&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
            return false;
        });
        return all;
    }

    // Pose

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Math::Euler(angles)); }

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales down to here; exact unless a rotated node lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    Vec3 Forward() const { return Rotation() * Math::Forward; }
    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Math::Euler(angles)); }
    void LookAt(Vec3 point, Vec3 up = Math::Up) { SetRotation(Math::LookRotation(point - Position(), up)); }
    void RotateAround(Vec3 point, Vec3 axis, float angle);

    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }
    /// Differs from its last reading when this node or an ancestor was moved since.
    uint32_t PoseVersion() const;

private:
    friend class Component;
    friend class Engine;

    Node(Engine& engine, Node* parent, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    /// Stops, and answers true, once `visit` does.
    bool VisitComponents(Search search, const std::function<bool(Component&)>& visit) const;
    std::unique_ptr<Node> Detach();
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& changed);
    static void NotifyActivity(const std::vector<Component*>& changed);
    void RetireSubtree();
    void MarkMoved();

    Engine& _engine;
    Node* _parent;  // For a root, the engine's hidden top node.
    std::string _name;
    std::string _tag;
    int _layer = 0;
    std::vector<std::unique_ptr<Component>> _components;
    // What Get has answered for each type it was asked, until the components change. The layout and the labels ask
    // the same few nodes for the same few types many times a frame, and a dynamic_cast of every component each time
    // was a fifth of a battle's frame.
    mutable std::vector<std::pair<const std::type_info*, void*>> _lookups;
    std::vector<std::unique_ptr<Node>> _children;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable uint32_t _poseVersion = 0;
    mutable bool _moved = true;

    bool _active = true;
    bool _activeInTree = true;
    bool _underConstruction = false;
    bool _doomed = false;
    bool _keptAcrossScenes = false;
};

}  // namespace Platform
