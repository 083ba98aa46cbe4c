#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIWorkshop : public BaseUICloseable {};

}  // namespace Quorvane
