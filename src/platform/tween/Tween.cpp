/*
 * Creates the shared state behind each tween handle and passes it to the `Tweens` system, whose
 * list keeps it alive while the handle holds only a weak reference. Later changes go through
 * `Edit`, which does nothing once the state is gone or inactive, so the setters chain without
 * checks. A sequence has no clock of its own: it adds a start offset to the delay of each tween,
 * and they all run side by side in `Tweens`.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"

namespace Platform {

// A negative length counts as 0. `_state` has to be set before the last line, which moves the
// local pointer into the system's list and leaves it empty.
Tween::Tween(TweenOwner owner, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = owner.object;
    state->node = owner.node;
    state->seconds = std::max(0.0f, seconds);
    state->apply = std::move(apply);
    _state = state;
    owner.node.GetEngine().Get<Tweens>().Add(std::move(state));
}

Tween Tween::SetEase(Ease ease) {
    return Edit([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) {
    return Edit([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) {
    return Edit([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int passes, LoopType type) {
    return Edit([&](TweenState& state) {
        state.passes = passes;
        state.loopType = type;
    });
}

Tween Tween::OnComplete(std::function<void()> callback) {
    return Edit([&](TweenState& state) { state.completed = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() {
    Edit([](TweenState& state) { state.over = true; });
}

// Applies the end value and runs the completion callback within this call, not in the next frame.
void Tween::Complete() {
    Edit(&TweenState::Finish);
}

Tween Tween::Edit(const std::function<void(TweenState&)>& change) {
    // A copy, since the change may run a callback that assigns to this handle.
    Tween self = *this;
    if (const auto state = _state.lock(); state && state->IsActive()) change(*state);
    return self;
}

Sequence& Sequence::Append(Tween tween) {
    _lastStart = _length;
    return Join(tween);
}

Sequence& Sequence::Join(Tween tween) {
    // A tween that is already over skips the change, so it takes up no time in the sequence.
    _tweens.push_back(tween.Edit([this](TweenState& state) {
        state.sequenceOwner = _owner;
        state.inSequence = true;
        // Added to the tween's own delay; a later `SetDelay` would overwrite the offset and lose
        // its place.
        state.delay += _lastStart;
        // With a start of 1, a delay of 0.25 and two passes of 0.5 s, the end is 2.25. `Forever`
        // is -1 and counts as one pass here, so what follows starts after the first.
        _length = std::max(_length, state.delay + state.seconds * static_cast<float>(std::max(1, state.passes)));
    }));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(Tween(*_node, seconds, nullptr));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Without length, it finishes in the first frame in which its delay has passed, and that runs
    // the callback.
    return Append(Tween(*_node, 0, nullptr).OnComplete(std::move(callback)));
}

bool Sequence::IsActive() const {
    return std::ranges::any_of(_tweens, &Tween::IsActive);
}

void Sequence::Kill() {
    for (Tween& tween : _tweens) tween.Kill();
}

void KillTweens(TweenOwner owner) {
    if (auto* tweens = owner.node.GetEngine().Find<Tweens>()) tweens->Kill(owner);
}

Color Blend(Color from, Color to, float t) {
    const Vec4 mixed = Blend(from.Rgba(), to.Rgba(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat Blend(Quat from, Quat to, float t) {
    // `slerp` takes the shorter way round; normalising removes the rounding error that would
    // otherwise scale the rotation.
    return glm::normalize(glm::slerp(from, to, t));
}

Tween TweenPosition(Node& node, Vec3 to, float seconds) {
    return TweenProperty(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Node& node, Vec3 to, float seconds) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenRotation(Node& node, Quat to, float seconds) {
    return TweenProperty(node, &Node::Rotation, &Node::SetRotation, to, seconds);
}

Tween TweenLocalRotation(Node& node, Quat to, float seconds) {
    return TweenProperty(node, &Node::LocalRotation, &Node::SetLocalRotation, to, seconds);
}

Tween TweenScale(Node& node, Vec3 to, float seconds) {
    return TweenProperty(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

}  // namespace Platform
