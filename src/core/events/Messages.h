#pragma once

#include <typeindex>
#include <vector>

#include "battle_rules/contracts/Enums.h"
#include "core/GameEnums.h"
#include "core/events/Messenger.h"

namespace Quorvane {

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

struct WindStartMessage : IMessage {
    int XAxis = 0;
    int ZAxis = 0;
};

struct WindStopMessage : IMessage {};

}  // namespace Quorvane
