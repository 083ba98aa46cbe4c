#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIShipYardStats : public BaseUI {};

}  // namespace Quorvane
