#pragma once

#include "battle/ships/ShipTypes.h"
#include "core/pools/PoolObjectController.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// What rises over the sea for a moment after a hit. The labels' spacing lifts it off the ships' labels and off the
/// others; it shows once the spacing has placed it, since a hit may come after this frame's spacing.
class FloatingLabel : public AnimatedUIElement {
public:
    // For `LabelSpacing`.
    /// Where it would stand with no lift, in window pixels; nothing while it is not shown.
    std::optional<Rect> LabelRect();
    /// Seconds since it appeared.
    float Age() const;
    /// Raises it by `lift` pixels above where it would be, or hides it for want of room.
    void Place(float lift, bool crowdedOut);

protected:
    /// `content` is what is shown and measured.
    void StartFloating(Node& content);
    void StopFloating();
    /// Puts it over a point at sea, raised by the lift; its content shows while that is in front of the camera.
    void Follow(Vec3 point);
    bool Floating() const { return _floating; }

private:
    void Stand();

    Ref<Node> _content;
    Vec2 _onScreen{};
    float _lift = 0;
    double _start = 0;
    bool _floating = false, _inFront = false, _placed = false, _crowdedOut = false;
};

/// The number that rises from where one of the player's shots has hit.
class UIDamageHitText : public FloatingLabel {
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
    bool Running() const { return Floating(); }
    /// Shows another figure in its place, as it rises.
    void SetNumber(const std::string& dmg) { dmgText->SetText(dmg); }

private:
    void OnLateFrame() override;
    void OnAnimationComplete();

    Vec3 _stablePos{};
    float _offset = 0;
    float _side = 0;
    /// In the canvas's units.
    float _rise = 0;
};

/// The share of her hull that a ship has lost in a ramming, in a circle that rises above her.
class UICollisionDamage : public FloatingLabel {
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
