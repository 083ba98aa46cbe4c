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
    /// What the number rises by in one frame, once it is at its fastest, in the canvas's units.
    float height = 100;
    float lifetime = 1.5f;

    void Init(const std::string& dmg, Vec3 pos, PartType type);

private:
    void OnLateFrame() override;
    void OnAnimationComplete();

    Vec3 _stablePos{};
    float _offset = 0;
    bool _inited = false;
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
