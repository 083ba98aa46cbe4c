#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIHoldingTutorial : public BaseUICloseable {};

}  // namespace Quorvane
