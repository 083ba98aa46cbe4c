#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIMatch : public BaseUICloseable {};

}  // namespace Quorvane
