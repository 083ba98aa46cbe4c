#include "ui/battle_hud/damage/DamageLabels.h"

#include "platform/widgets/WidgetTweens.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
namespace {

/// Keeps an element over a point at sea, and its content hidden while that is behind the camera.
void Follow(Node& element, Node& content, Vec3 point) {
    const Vec3 onScreen = ProjectToScreen(point);
    content.SetActive(onScreen.z >= 0);
    if (onScreen.z >= 0) RectTransform::Of(element).SetScreenPosition(Vec2(onScreen));
}

}  // namespace

void UIDamageHitText::Init(const std::string& dmg, Vec3 pos, PartType type) {
    // A full pool hands out an element that is still running.
    KillTweens(GetNode());
    _stablePos = pos;
    _offset = 0;
    dmgText->GetRect().SetAnchoredPosition({});
    dmgText->SetText(dmg);
    dmgText->SetColor(type == PartType::Sail ? colorSailsHit : colorHullHit);
    Follow(GetNode(), dmgText->GetNode(), pos);

    // The rise eases out; the fade runs beside it over the same time.
    Tween(*this, lifetime, [this](float eased) { _offset = height * eased; }).SetEase(Ease::OutQuad).OnComplete([this] {
        OnAnimationComplete();
    });
    TweenAlpha(*dmgText, 0, lifetime);
    _inited = true;
}

// The rises add up frame after frame, so the number climbs faster and faster.
void UIDamageHitText::OnLateFrame() {
    if (!_inited) return;
    Follow(GetNode(), dmgText->GetNode(), _stablePos);
    RectTransform& number = dmgText->GetRect();
    number.SetAnchoredPosition(number.AnchoredPosition() + Vec2(0, _offset));
}

void UIDamageHitText::OnAnimationComplete() {
    _inited = false;
    onAnimationFinished.Raise();
    dmgText->SetText({});
    _offset = 0;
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
    OnLateFrame();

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
