#pragma once

#include <optional>
#include <vector>

#include "battle/BattleMessages.h"
#include "core/events/Messages.h"
#include "core/pools/Pool.h"

namespace Quorvane {

class UIDamageHitText;

/// Answers the damage messages with floating numbers and ramming labels.
/// The hits of one broadside on one part of one ship add up in one number, so that they read as one.
class DamagePresenter : public Component {
public:
    /// Seconds after a number appears in which further hits on the same part of the same ship join it.
    static constexpr float JoinTime = 0.8f;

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

    /// A number that further hits may still join.
    struct Open {
        Ref<Ship> target;
        Contracts::PartType part{};
        Ref<UIDamageHitText> number;
        int sum = 0;
        double until = 0;
    };

    Ref<Node> _damageUiCanvas;
    std::vector<Open> _open;
    std::optional<Pool<AnimatedUIElement>> _collisionDamagePool, _hitDamagePool;
    Lifetime _battle;  // From `Init` to `Deinit`.
};

}  // namespace Quorvane
