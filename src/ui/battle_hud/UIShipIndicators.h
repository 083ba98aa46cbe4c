#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

class Ship;

// TODO: shells.
class UIShipIndicatorImages : public BaseUI {
public:
    void Init(Ship& ship) {}
    void Deinit() { GetNode().Destroy(); }
    void SetHealth(float hulls, float sails) {}
};

class UIShipIndicatorTexts : public BaseUI {
public:
    void Init(Ship& ship) {}
    void Deinit() { GetNode().Destroy(); }
};

class UIShipSight : public BaseUI {
public:
    void Deinit() { GetNode().Destroy(); }
};

}  // namespace Quorvane
