#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIChooseShip : public BaseUICloseable {};

}  // namespace Quorvane
