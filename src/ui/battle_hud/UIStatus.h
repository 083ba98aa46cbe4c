#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIStatus : public BaseUI {};

}  // namespace Quorvane
