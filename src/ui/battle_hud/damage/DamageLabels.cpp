#include "ui/battle_hud/damage/DamageLabels.h"

#include "platform/widgets/WidgetTweens.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
namespace {

/// Horizontal pixels from the hit: hull numbers to the left, sail numbers to the right.
constexpr float SideOffset = 30;

/// Keeps an element over a point at sea, and its content hidden while that is behind the camera.
void Follow(Node& element, Node& content, Vec3 point) {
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
    _inited = true;
    _side = type == PartType::Sail ? SideOffset : -SideOffset;
    dmgText->GetRect().SetAnchoredPosition({_side, 0});
    dmgText->SetText(dmg);
    dmgText->SetColor(type == PartType::Sail ? colorSailsHit : colorHullHit);
    Follow(GetNode(), dmgText->GetNode(), pos);

    Tween(*this, lifetime, [this](float t) {
        _offset = height * t;
        dmgText->SetAlpha(1 - t * t * t);
    }).OnComplete([this] { OnAnimationComplete(); });
}

void UIDamageHitText::OnLateFrame() {
    if (!_inited) return;
    Follow(GetNode(), dmgText->GetNode(), _stablePos);
    RectTransform& number = dmgText->GetRect();
    number.SetAnchoredPosition({_side, number.AnchoredPosition().y + _offset * 60 * DeltaTime()});
}

void UIDamageHitText::OnAnimationComplete() {
    _inited = false;
    _offset = 0;
    dmgText->SetText({});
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
    if (_target) Follow(GetNode(), mainTransform->GetNode(), _target->Position() + _target->Up() * _offset);
}

void UICollisionDamage::OnAnimationComplete() {
    _target = nullptr;
    onAnimationFinished.Raise();
}

}  // namespace Quorvane
