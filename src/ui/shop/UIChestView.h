#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIChestView : public BaseUICloseable {};

}  // namespace Quorvane
