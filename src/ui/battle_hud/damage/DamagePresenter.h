#pragma once

#include <optional>

#include "battle/BattleMessages.h"
#include "core/events/Messages.h"
#include "core/pools/Pool.h"

namespace Quorvane {

/// Answers the damage messages with floating numbers and ramming labels: one number for each hit.
class DamagePresenter : public Component {
public:
    /// The names of the two templates.
    std::string uiCollisionDamagePath = "UICollisionDamage";
    std::string uiHitDamagePath = "UIDamageHitText";

    void Init(Node& canvasForDamageUi);
    /// What is still on the screen plays out, and is then destroyed.
    void Deinit();

private:
    void InitPools();
    void SubscribeToMessages();
    void OnShowHitDamage(const ShowHitDamage& message);
    void OnShowDamageMessage(const ShowCollisionDamage& message);
    size_t Hash() const { return std::hash<const void*>()(this); }

    Ref<Node> _damageUiCanvas;
    std::optional<Pool<AnimatedUIElement>> _collisionDamagePool, _hitDamagePool;
    Lifetime _battle;  // From `Init` to `Deinit`.
};

}  // namespace Quorvane
