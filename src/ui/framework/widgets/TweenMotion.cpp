/*
 * Runs one motion through its states: `Start` makes it wait, and `Update` counts the delay,
 * records how each widget looks and then blends from there towards the destination. `Prepare` has
 * to come first, since it fills the list of objects that `Update` works on. `LocalTime` counts the
 * delay and then the pass.
 */
#include "ui/framework/widgets/TweenMotion.h"

#include "platform/tween/Tween.h"

namespace Quorvane {

// Read when the delay is over and not in `Prepare`, so a motion starts from wherever earlier ones
// have left the widget.
void MotionObject::Init() {
    StartPosition = ObjectTransform->AnchoredPosition();
    StartScale = ObjectTransform->GetNode().LocalScale();
    StartRotation = ObjectTransform->GetNode().EulerAngles();
    StartSize = ObjectTransform->SizeDelta();
    if (ObjectImage) StartImageColor = ObjectImage->GetColor();
    if (ObjectText) StartTextColor = ObjectText->GetColor();
}

void TweenMotion::Prepare() {
    MotionObjects.clear();
    for (const auto& node : TweenableObjects) {
        // The image and the text may be missing, which `Init` and `ApplyColor` check. The start
        // values are filled in later by `Init`.
        MotionObjects.push_back({node->Get<Image>(), node->Get<Text>(), RectTransform::Of(*node)});
    }
}

void TweenMotion::Start() {
    Reset();
    State = TweenerState::Waiting;
}

void TweenMotion::Stop() {
    LocalTime = 0;
    State = TweenerState::Stopped;
}

void TweenMotion::Reset() {
    TimeExpired = false;
    LocalTime = 0;
}

void TweenMotion::Update(float deltaTime) {
    if (TimeExpired) return;
    LocalTime += deltaTime;
    if (State == TweenerState::Stopped) return;
    if (State == TweenerState::Waiting) {
        if (LocalTime < MotionDelay) return;
        LocalTime = 0;
        State = TweenerState::Running;
        for (MotionObject& object : MotionObjects) object.Init();
    }

    // The sign of `LocalTime` gives the direction: with a `MotionTime` of 2, both -0.5 and 0.5
    // mean a progress of 0.25.
    Progress = std::abs(LocalTime) / MotionTime;
    if (Progress >= 1) WrapProgress();
    if (Progress < 0.001) return;
    if (OnUpdate) OnUpdate(Progress);
    // `Progress` is read again here, so a change made by `OnUpdate` counts in this frame.
    const float factor = MotionCurve.Evaluate(Progress);
    for (const MotionObject& object : MotionObjects) Apply(object, factor);
}

void TweenMotion::WrapProgress() {
    switch (LoopType) {
        case TweenLoopType::None:
            // Set to exactly 1, so the last step lands on the end of the curve however late the
            // frame is.
            Progress = 1;
            TimeExpired = true;
            break;
        case TweenLoopType::Loop:
            // The surplus is kept: with a `MotionTime` of 1, a `LocalTime` of 1.25 goes on at
            // 0.25.
            Progress -= 1;
            LocalTime -= MotionTime;
            break;
        // Time then climbs from -`MotionTime` to 0, so progress falls from 1 to 0, and past 0 it
        // rises again.
        case TweenLoopType::PingPong: LocalTime = -MotionTime; break;
    }
}

void TweenMotion::Apply(const MotionObject& object, float factor) const {
    RectTransform& rect = *object.ObjectTransform;
    const Vec2 destination = DestinationV;
    switch (MotionType) {
        case TweenMotionType::Zoom: return rect.GetNode().SetLocalScale(Blend(object.StartScale, DestinationV, factor));
        case TweenMotionType::MoveTo: return rect.SetAnchoredPosition(Blend(object.StartPosition, destination, factor));
        case TweenMotionType::MoveBy: return rect.SetAnchoredPosition(object.StartPosition + destination * factor);
        case TweenMotionType::RotateBy:
            return rect.GetNode().SetEulerAngles(object.StartRotation + DestinationV * factor);
        case TweenMotionType::SizeTo: return rect.SetSizeDelta(Blend(object.StartSize, destination, factor));
        case TweenMotionType::Fade:
        case TweenMotionType::ColorTo:
            ApplyColor(object.ObjectText.Get(), object.StartTextColor, factor);
            ApplyColor(object.ObjectImage.Get(), object.StartImageColor, factor);
    }
}

void TweenMotion::ApplyColor(Graphic* graphic, Color start, float factor) const {
    if (!graphic) return;
    if (MotionType == TweenMotionType::Fade) return graphic->SetAlpha(Blend(start.a, DestinationA, factor));
    graphic->SetColor(Blend(start, DestinationC, factor));
}

}  // namespace Quorvane
