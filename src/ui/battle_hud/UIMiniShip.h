#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIMiniShip : public BaseUI {};

}  // namespace Quorvane
