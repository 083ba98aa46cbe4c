#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UICriticalDamage : public BaseUI {};

}  // namespace Quorvane
