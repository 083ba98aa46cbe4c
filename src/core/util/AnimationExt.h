#pragma once

#include "core/Game.h"
#include "platform/tween/Animator.h"

/// Routines that see an animation through to its end.
namespace Quorvane::AnimationExt {

inline Routine WaitAnimEnd(Ref<Timeline> animation) {
    co_await Wait::NextFrame();
    while (animation && animation->IsPlaying()) co_await Wait::NextFrame();
    co_await Wait::NextFrame();
}

inline Routine PlayEnd(Ref<Timeline> animation, std::function<void()> onEnd) {
    animation->Play();
    co_await WaitAnimEnd(animation);
    if (onEnd) onEnd();
    co_await Wait::NextFrame();
}

}  // namespace Quorvane::AnimationExt
