#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class NewUIShipYard : public BaseUICloseable {};

}  // namespace Quorvane
