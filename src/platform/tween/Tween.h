#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Curve.h"
#include "platform/scene/Node.h"
#include "platform/tween/Ease.h"

namespace Platform {

struct TweenState;

/// The node or component that a tween belongs to. The tween dies with it, but goes on while it is switched off.
struct TweenOwner {
    TweenOwner(Node& owner) : object(owner), node(owner) {}
    TweenOwner(Component& owner) : object(owner), node(owner.GetNode()) {}

    Object& object;
    Node& node;
};

enum class LoopType { Restart, Yoyo };

/// Names a running change of a value, on game time. Dropping the handle does not stop it, and every call is harmless
/// once it is over. The default easing is `OutQuad`. One without a positive length jumps to its end in its first frame.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    /// `apply` is given the eased progress once a frame; some easings overshoot 0..1.
    Tween(TweenOwner owner, float seconds, std::function<void(float)> apply);

    Tween SetEase(Ease ease);
    /// A curve without keys leaves the easing as it is.
    Tween SetEase(Curve curve);
    Tween SetDelay(float seconds);
    Tween SetLoops(int passes, LoopType type = LoopType::Restart);
    Tween OnComplete(std::function<void()> callback);

    bool IsActive() const;
    /// Stops where it is, without completing.
    void Kill();
    /// Jumps to the end now and completes.
    void Complete();

private:
    friend class Sequence;

    Tween Edit(const std::function<void(TweenState&)>& change);

    std::weak_ptr<TweenState> _state;
};

/// Puts tweens one after another. Give each its delay and loops before it is added.
class Sequence {
public:
    explicit Sequence(TweenOwner owner) : _owner(owner.object), _node(owner.node) {}
    /// One that is over, for a member that is assigned later.
    Sequence() = default;

    Sequence& Append(Tween tween);
    /// Starts together with the one appended last.
    Sequence& Join(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    bool IsActive() const;
    void Kill();

private:
    Ref<Object> _owner;
    Ref<Node> _node;
    std::vector<Tween> _tweens;
    float _lastStart = 0;
    float _length = 0;
};

/// Kills the tweens and sequences of a component, or those of a node and all its components.
void KillTweens(TweenOwner owner);

/// Unlike `Math::Lerp`, these follow an easing beyond the ends.
template <class T>
T Blend(T from, T to, float t) {
    return from + (to - from) * t;
}
Color Blend(Color from, Color to, float t);
Quat Blend(Quat from, Quat to, float t);

/// `TweenValue(*this, 0.0f, 1.0f, 0.3f, [this](float value) { ... })`, for floats, vectors, colours and rotations.
template <class T, class Setter>
Tween TweenValue(TweenOwner owner, T from, T to, float seconds, Setter set) {
    return Tween(owner, seconds, [=](float t) mutable { set(Blend(from, to, t)); });
}

/// Runs a property of `target` from the value that it has when the tween starts, after any delay.
template <class Target, class Getter, class Setter, class T>
Tween TweenProperty(Target& target, Getter get, Setter set, T to, float seconds) {
    return Tween(target, seconds, [=, &target, from = std::optional<T>()](float t) mutable {
        if (!from) from = std::invoke(get, target);
        std::invoke(set, target, Blend(*from, to, t));
    });
}

Tween TweenPosition(Node& node, Vec3 to, float seconds);
Tween TweenLocalPosition(Node& node, Vec3 to, float seconds);
Tween TweenRotation(Node& node, Quat to, float seconds);
Tween TweenLocalRotation(Node& node, Quat to, float seconds);
Tween TweenScale(Node& node, Vec3 to, float seconds);

}  // namespace Platform
