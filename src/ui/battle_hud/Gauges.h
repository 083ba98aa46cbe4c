#pragma once

#include "base/Reactive.h"
#include "core/Game.h"

namespace Quorvane {

// TODO: shells. The local player's ship writes these values every frame.
class UIRollometer : public Component {
public:
    ReactiveProperty<float> turnProperty;
};

class UIWindDirectionIndicator : public Component {
public:
    ReactiveProperty<float> relativeWindAngle;
    ReactiveProperty<bool> windActive;
};

class UISpeedometerFancy : public Component {
public:
    ReactiveProperty<float> currentSpeedValue;
    ReactiveProperty<float> currentSpeedIndex;
    ReactiveProperty<int> currentGearIndex;
    ReactiveProperty<bool> windActive;
    ReactiveProperty<float> relativeWindDot;
    ReactiveProperty<bool> mistralActive;
};

}  // namespace Quorvane
