#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIScope : public BaseUI {};

}  // namespace Quorvane
