#pragma once

#include "battle/ships/ShipTypes.h"
#include "core/pools/PoolObjectController.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The number that rises from where one of the player's shots has hit.
class UIDamageHitText : public AnimatedUIElement {
public:
    // Set by the layout.
    Ref<Text> dmgText;
    Color colorHullHit{1, 0, 0}, colorSailsHit{0, 0, 1};
    /// What the number rises by in a sixtieth of a second, once it is at its fastest.
    float height = 100;
    float lifetime = 1.5f;

    /// Hull and sail numbers rise side by side, so that a broadside that holes both shows two numbers apart.
    void Init(const std::string& dmg, Vec3 pos, PartType type);
    /// Whether it is still rising.
    bool Running() const { return _inited; }
    /// Shows another figure in its place, as it rises.
    void SetNumber(const std::string& dmg) { dmgText->SetText(dmg); }

    // For `LabelSpacing`.
    /// Where the number would stand with no lift, in window pixels; nothing while it is not shown.
    std::optional<Rect> LabelRect();
    /// Seconds since it appeared.
    float Age() const;
    /// Raises it by `lift` pixels above where it would rise to, or hides it for want of room.
    void Place(float lift, bool crowdedOut);

private:
    void OnLateFrame() override;
    void OnAnimationComplete();
    /// Where it rises from, and whether it is in front of the camera.
    void Follow();
    /// Puts the number where its rise and its lift take it.
    void Raise();

    Vec3 _stablePos{};
    float _offset = 0;
    float _side = 0;
    /// Pixels risen so far, and the lift that the spacing has added on top.
    float _rise = 0, _lift = 0;
    double _start = 0;
    bool _inited = false, _inFront = false, _crowdedOut = false;
    /// A hit may come after this frame's spacing: the number shows once the spacing has placed it.
    bool _placed = false;
};

/// The share of her hull that a ship has lost in a ramming, in a circle that rises above her.
class UICollisionDamage : public AnimatedUIElement {
public:
    // Set by the layout. The group fades and scales `mainTransform`.
    Ref<Image> damageCircle;
    Ref<Text> damageText;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> mainTransform;

    void Init(Node& target, float shipHeight, const std::string& damage, Color circleColor);

private:
    void OnLateFrame() override;
    void Reset();
    void OnAnimationComplete();

    Ref<Node> _target;
    float _offset = 0;
};

void Lay(UIDamageHitText& number, Node& root);
void Lay(UICollisionDamage& label, Node& root);

}  // namespace Quorvane
