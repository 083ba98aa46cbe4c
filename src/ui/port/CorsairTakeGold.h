#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class CorsairTakeGold : public BaseUICloseable {};

}  // namespace Quorvane
