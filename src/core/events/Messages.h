#pragma once

#include <typeindex>
#include <vector>

#include "battle_rules/contracts/Enums.h"
#include "core/GameEnums.h"
#include "core/events/Messenger.h"

namespace Quorvane {

class Ship;

// The port

/// The port has loaded for the first time in this run.
struct GameStarted : IMessage {};

/// The port has loaded again.
struct BayLoaded : IMessage {};

struct PopupClosedMessage : IMessage {
    std::type_index popupType = typeid(void);
};

/// A ship was bought or granted.
struct ShipBuyMessage : IMessage {
    int shipID = 0;
};

/// An offer was bought.
struct OfferBuyCompleteMessage : IMessage {};

// Settings

struct QualityChanged : IMessage {
    int quality = 0;
};

struct WaterTypeChanged : IMessage {
    WaterType waterType = WaterType::None;
};

// Battle

/// The player asks for another camera.
struct SwitchCameraMessage : IMessage {
    ShipCameraType newCameraType = ShipCameraType::None;
};

struct ShipCameraSwitchedMessage : IMessage {
    ShipCameraType currentType = ShipCameraType::None;
};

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

struct WindStartMessage : IMessage {
    int XAxis = 0;
    int ZAxis = 0;
};

struct WindStopMessage : IMessage {};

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
