/*
 * Moves the running tweens on once a frame: `Advance` turns the elapsed time into a pass and a
 * progress, and `Apply` sends that through the curve or the easing to the setter. Tweens that end
 * or lose their owner stay in the list until the loop is done and are erased there together.
 */
#include "platform/tween/Tweens.h"

#include "base/Log.h"
#include "platform/scene/Engine.h"

namespace Platform {

void TweenState::Advance(float deltaTime) {
    elapsed += deltaTime;
    if (elapsed < delay) return;
    // With a delay of 1, a length of 2 and 6 elapsed, this is 2.5: half way through pass 2,
    // counted from 0.
    const double done = seconds > 0 ? (elapsed - delay) / seconds : 0;
    if (seconds <= 0 || (passes != Tween::Forever && done >= passes)) return Finish();
    Apply(static_cast<int>(done), static_cast<float>(done - std::floor(done)));
}

void TweenState::Finish() {
    // Set before the callback, so that a `Complete` from within it finds the tween inactive and
    // cannot finish it twice.
    over = true;
    // The last pass decides the end: a `Yoyo` of two passes ends in pass 1, which is reversed, and
    // so back at the start value.
    Apply(std::max(0, passes - 1), 1);
    if (completed) completed();
}

void TweenState::Apply(int pass, float progress) const {
    if (loopType == LoopType::Yoyo && pass % 2 == 1) progress = 1 - progress;
    if (apply) apply(curve.Empty() ? Eased(ease, progress) : curve.Evaluate(progress));
}

void Tweens::Kill(TweenOwner owner) {
    for (const auto& tween : _running) {
        const Object* object = &owner.object;
        tween->over |= tween->target == object || tween->sequenceOwner == object || tween->node.Get() == object;
    }
}

void Tweens::OnAnimate() {
    // Those that a callback adds start with the next frame.
    const float deltaTime = GetEngine().Time().delta;
    // Goes by index up to a fixed count, since a callback may add a tween and so reallocate the
    // list. The states themselves do not move.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        TweenState& tween = *_running[i];
        if (tween.IsActive() && !Guarded("tween", [&] { tween.Advance(deltaTime); })) tween.over = true;
    }
    std::erase_if(_running, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace Platform
