#pragma once

#include <vector>

#include "battle_rules/contracts/Enums.h"
#include "core/events/Messenger.h"

namespace Quorvane {

class Ship;

// The messages about the ships of a battle, on the common messenger.

struct ShowCollisionDamage : IMessage {
    Ref<Ship> target;
    float healthBefore = 0;
    float healthAfter = 0;
    Contracts::PartType damagedPartType{};
};

struct ShowHitDamage : IMessage {
    int damage = 0;
    Vec3 hitPosition;
    Contracts::PartType hitPart{};
    Ref<Ship> target;
};

struct CameraTargetChangedMessage : IMessage {
    Ref<Ship> target;
};

struct ShipIndicatorSaturationMessage : IMessage {
    Ref<Ship> target;
    float saturationMultiplier = 0;
};

struct ShipIndicatorScaleMessage : IMessage {
    Ref<Ship> target;
    Vec3 scale;
};

enum class SiblingOrder { First, Last, Order, Undefined };

struct ShipIndicatorSetSiblingMessage : IMessage {
    Ref<Ship> target;
    SiblingOrder order = SiblingOrder::First;
    int orderIndex = 0;
};

/// The ships that are now inside the player's own firing sector.
struct ShipIndicatorWeaponSectorCollideMessage : IMessage {
    std::vector<Ref<Ship>> targets;
};

}  // namespace Quorvane
