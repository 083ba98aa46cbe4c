#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIFragReward : public BaseUI {};

}  // namespace Quorvane
