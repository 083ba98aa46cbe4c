#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIPlayerStats : public BaseUICloseable {};

}  // namespace Quorvane
