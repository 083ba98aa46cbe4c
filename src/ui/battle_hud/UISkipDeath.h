#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UISkipDeath : public BaseUI {};

}  // namespace Quorvane
