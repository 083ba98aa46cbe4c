#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIAdditionalReward : public BaseUICloseable {};

}  // namespace Quorvane
