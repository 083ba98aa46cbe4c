#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIRatings : public BaseUICloseable {};

}  // namespace Quorvane
