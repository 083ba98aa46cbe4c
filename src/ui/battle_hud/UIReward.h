#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIReward : public BaseUICloseable {};

}  // namespace Quorvane
