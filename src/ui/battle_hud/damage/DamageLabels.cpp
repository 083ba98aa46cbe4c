#include "ui/battle_hud/damage/DamageLabels.h"

#include "platform/widgets/WidgetTweens.h"
#include "ui/battle_hud/HudHelpers.h"
#include "ui/battle_hud/LabelSpacing.h"

namespace Quorvane {
namespace {

/// Horizontal pixels from the hit: hull numbers to the left, sail numbers to the right.
constexpr float SideOffset = 30;

}  // namespace

void FloatingLabel::StartFloating(Node& content) {
    _content = content;
    _lift = 0;
    _start = GameTime();
    _floating = true;
    _placed = _crowdedOut = false;
    LabelSpacing::Instance().Add(*this);
}

void FloatingLabel::StopFloating() {
    _floating = false;
    LabelSpacing::Instance().Remove(*this);
}

void FloatingLabel::Follow(Vec3 point) {
    const Vec3 onScreen = ProjectToScreen(point);
    _inFront = onScreen.z >= 0;
    if (_inFront) _onScreen = Vec2(onScreen);
    Stand();
}

void FloatingLabel::Place(float lift, bool crowdedOut) {
    _lift = lift;
    _crowdedOut = crowdedOut;
    _placed = true;
    Stand();
}

void FloatingLabel::Stand() {
    if (!_content) return;
    _content->SetActive(_inFront && _placed && !_crowdedOut);
    if (_inFront) RectTransform::Of(GetNode()).SetScreenPosition(_onScreen + Vec2(0, _lift));
}

std::optional<Rect> FloatingLabel::LabelRect() {
    if (!_floating || !_inFront || !_content || !GetNode().IsActiveInTree()) return std::nullopt;
    // Measured while it is switched off as well: its rectangle does not depend on that.
    Rect rect = RectTransform::Of(*_content).ScreenRect();
    rect.y -= _lift;
    return rect;
}

float FloatingLabel::Age() const {
    return static_cast<float>(GameTime() - _start);
}

void UIDamageHitText::Init(const std::string& dmg, Vec3 pos, PartType type) {
    // A full pool hands out an element that is still running.
    KillTweens(GetNode());
    _stablePos = pos;
    _offset = 0;
    _rise = 0;
    _side = type == PartType::Sail ? SideOffset : -SideOffset;
    dmgText->GetRect().SetAnchoredPosition({_side, 0});
    dmgText->SetText(dmg);
    dmgText->SetColor(type == PartType::Sail ? colorSailsHit : colorHullHit);
    StartFloating(dmgText->GetNode());
    Follow(pos);

    Tween(*this, lifetime, [this](float t) {
        _offset = height * t;
        dmgText->SetAlpha(1 - t * t * t);
    }).OnComplete([this] { OnAnimationComplete(); });
}

void UIDamageHitText::OnLateFrame() {
    if (!Running()) return;
    Follow(_stablePos);
    _rise += _offset * 60 * DeltaTime();
    dmgText->GetRect().SetAnchoredPosition({_side, _rise});
}

void UIDamageHitText::OnAnimationComplete() {
    StopFloating();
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
    StartFloating(mainTransform->GetNode());
    OnLateFrame();

    const auto rise = [this](float offset) { _offset = offset; };
    Sequence(*this)
        .Append(TweenValue(*this, _offset, shipHeight * 0.8f, 1.5f, rise).SetEase(Ease::OutCubic))
        .Join(TweenScale(mainTransform->GetNode(), Vec3(1), 0.5f))
        .Append(TweenAlpha(*canvasGroup, 0, 1))
        .AppendCallback([this] { OnAnimationComplete(); });
}

void UICollisionDamage::OnLateFrame() {
    if (_target) Follow(_target->Position() + _target->Up() * _offset);
}

void UICollisionDamage::OnAnimationComplete() {
    _target = nullptr;
    StopFloating();
    onAnimationFinished.Raise();
}

}  // namespace Quorvane
