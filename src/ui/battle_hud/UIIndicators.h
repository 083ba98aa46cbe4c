#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIIndicators : public BaseUI {};

}  // namespace Quorvane
