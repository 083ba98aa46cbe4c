#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIShipViewFromShipYard : public BaseUICloseable {
public:
    void SetupViewShipYard(int /*shipId*/, bool /*fromMainMenu*/) {}
    void RefreshViewShipYard() {}
};

}  // namespace Quorvane
