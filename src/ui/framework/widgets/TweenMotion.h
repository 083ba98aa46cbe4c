#pragma once

#include <functional>
#include <vector>

#include "base/Curve.h"
#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

enum class TweenMotionType { Zoom, Fade, MoveTo, MoveBy, RotateBy, ColorTo, SizeTo };
enum class TweenLoopType { None, Loop, PingPong };
enum class TweenerState { Stopped, Waiting, Running };

/// A node that a motion moves, and how it was when the motion began to run.
struct MotionObject {
    Ref<Image> ObjectImage;
    Ref<Text> ObjectText;
    Ref<RectTransform> ObjectTransform;
    Vec2 StartPosition{};
    Vec3 StartScale{};
    Vec2 StartSize{};
    Vec3 StartRotation{};
    Color StartImageColor;
    Color StartTextColor;

    void Init();
};

/// Changes one property of some widgets along a curve.
struct TweenMotion {
    // Set by the layout.
    TweenMotionType MotionType = TweenMotionType::Zoom;
    std::vector<Ref<Node>> TweenableObjects;
    /// The scale, position, offset, added angles or size; the alpha of a fade; the colour.
    Vec3 DestinationV{1, 1, 0};
    float DestinationA = 0.5f;
    Color DestinationC;
    float MotionDelay = 0;
    /// Seconds for one pass; positive.
    float MotionTime = 1;
    Curve MotionCurve = Curve::Linear({{0, 0}, {1, 1}});
    TweenLoopType LoopType = TweenLoopType::None;
    /// Told the progress before it is applied, and may change `Progress`.
    std::function<void(float)> OnUpdate;

    float Progress = 0;
    /// Negative on the way back of a ping-pong.
    float LocalTime = 0;
    TweenerState State = TweenerState::Stopped;
    bool TimeExpired = false;
    std::vector<MotionObject> MotionObjects;

    void Prepare();
    void Start();
    void Update(float deltaTime);
    void Stop();
    void Reset();
    bool IsFinished() const { return TimeExpired; }

private:
    void WrapProgress();
    void Apply(const MotionObject& object, float factor) const;
    void ApplyColor(Graphic* graphic, Color start, float factor) const;
};

}  // namespace Quorvane
