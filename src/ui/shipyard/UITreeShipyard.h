#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UITreeShipyard : public BaseUICloseable {};

}  // namespace Quorvane
