#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIShipStats : public BaseUI {};

}  // namespace Quorvane
