#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/System.h"
#include "platform/tween/Tween.h"

namespace Platform {

/// What a `Tween` names.
struct TweenState {
    Ref<Object> target;
    Ref<Node> node;
    /// The owner of the sequence that it is part of, if any.
    Ref<Object> sequenceOwner;
    bool inSequence = false;
    std::function<void(float)> apply;
    std::function<void()> completed;
    Ease ease = Ease::OutQuad;
    Curve curve;
    float seconds = 0;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    double elapsed = 0;
    bool over = false;

    bool IsActive() const { return !over && target && (!inSequence || sequenceOwner); }
    void Advance(float deltaTime);
    void Finish();

private:
    void Apply(int pass, float progress) const;
};

/// Advances the running tweens, in the order in which they were made.
class Tweens : public System {
public:
    using System::System;

    void Add(std::shared_ptr<TweenState> tween) { _running.push_back(std::move(tween)); }
    void Kill(TweenOwner owner);
    void OnAnimate() override;

private:
    std::vector<std::shared_ptr<TweenState>> _running;
};

}  // namespace Platform
