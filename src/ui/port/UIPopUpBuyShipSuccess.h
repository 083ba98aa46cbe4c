#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIPopUpBuyShipSuccess : public BaseUICloseable {
public:
    void Init(int /*shipId*/) {}
};

}  // namespace Quorvane
