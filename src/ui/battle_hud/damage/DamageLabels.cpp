#include "ui/battle_hud/damage/DamageLabels.h"

#include "platform/widgets/WidgetTweens.h"
#include "ui/battle_hud/HudHelpers.h"
#include "ui/battle_hud/LabelSpacing.h"

namespace Quorvane {
namespace {

/// Horizontal pixels from the hit: hull numbers to the left, sail numbers to the right.
constexpr float SideOffset = 30;

/// Keeps an element over a point at sea, and its content hidden while that is behind the camera.
void FollowPoint(Node& element, Node& content, Vec3 point) {
    const Vec3 onScreen = ProjectToScreen(point);
    content.SetActive(onScreen.z >= 0);
    if (onScreen.z >= 0) RectTransform::Of(element).SetScreenPosition(onScreen);
}

}  // namespace

void UIDamageHitText::Init(const std::string& dmg, Vec3 pos, PartType type) {
    // A full pool hands out an element that is still running.
    KillTweens(GetNode());
    _stablePos = pos;
    _offset = 0;
    _rise = 0;
    _lift = 0;
    _crowdedOut = false;
    _placed = false;
    _start = GameTime();
    _inited = true;
    _side = type == PartType::Sail ? SideOffset : -SideOffset;
    dmgText->GetRect().SetAnchoredPosition({_side, 0});
    dmgText->SetText(dmg);
    dmgText->SetColor(type == PartType::Sail ? colorSailsHit : colorHullHit);
    Follow();
    LabelSpacing::Instance().Add(*this);

    Tween(*this, lifetime, [this](float t) {
        _offset = height * t;
        dmgText->SetAlpha(1 - t * t * t);
    }).OnComplete([this] { OnAnimationComplete(); });
}

void UIDamageHitText::Follow() {
    const Vec3 onScreen = ProjectToScreen(_stablePos);
    _inFront = onScreen.z >= 0;
    dmgText->GetNode().SetActive(_inFront && _placed && !_crowdedOut);
    if (_inFront) RectTransform::Of(GetNode()).SetScreenPosition(onScreen);
}

void UIDamageHitText::OnLateFrame() {
    if (!_inited) return;
    Follow();
    _rise += _offset * 60 * DeltaTime();
    Raise();
}

void UIDamageHitText::Raise() {
    // The rise is in the canvas's units, the lift in window pixels.
    RectTransform& number = dmgText->GetRect();
    number.SetAnchoredPosition({_side, _rise});
    number.SetScreenPosition(number.ScreenPosition() + Vec2(0, _lift));
}

std::optional<Rect> UIDamageHitText::LabelRect() {
    if (!_inited || !_inFront || !GetNode().IsActiveInTree() || dmgText->GetText().empty()) return std::nullopt;
    // Measured while it is switched off as well: the text's rectangle does not depend on that.
    Rect rect = dmgText->GetRect().ScreenRect();
    rect.y -= _lift;
    return rect;
}

float UIDamageHitText::Age() const {
    return static_cast<float>(GameTime() - _start);
}

void UIDamageHitText::Place(float lift, bool crowdedOut) {
    _lift = lift;
    _crowdedOut = crowdedOut;
    _placed = true;
    dmgText->GetNode().SetActive(_inFront && !_crowdedOut);
    Raise();
}

void UIDamageHitText::OnAnimationComplete() {
    _inited = false;
    _offset = 0;
    dmgText->SetText({});
    LabelSpacing::Instance().Remove(*this);
    onAnimationFinished.Raise();
}

void UICollisionDamage::Reset() {
    KillTweens(GetNode());
    mainTransform->SetAnchoredPosition({});
    mainTransform->GetNode().SetLocalScale(Vec3(0));
    canvasGroup->alpha = 1;
}

void UICollisionDamage::Init(Node& target, float shipHeight, const std::string& damage, Color circleColor) {
    Reset();
    _target = target;
    _offset = shipHeight / 3;
    damageText->SetText(damage);
    damageCircle->SetColor(circleColor);

    const auto rise = [this](float offset) { _offset = offset; };
    Sequence(*this)
        .Append(TweenValue(*this, _offset, shipHeight * 0.8f, 1.5f, rise).SetEase(Ease::OutCubic))
        .Join(TweenScale(mainTransform->GetNode(), Vec3(1), 0.5f))
        .Append(TweenAlpha(*canvasGroup, 0, 1))
        .AppendCallback([this] { OnAnimationComplete(); });
}

void UICollisionDamage::OnLateFrame() {
    if (_target) FollowPoint(GetNode(), mainTransform->GetNode(), _target->Position() + _target->Up() * _offset);
}

void UICollisionDamage::OnAnimationComplete() {
    _target = nullptr;
    onAnimationFinished.Raise();
}

}  // namespace Quorvane
