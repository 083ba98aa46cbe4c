#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIShipStatsShipView : public BaseUI {};

}  // namespace Quorvane
