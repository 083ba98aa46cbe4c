#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UICorsairOffer : public BaseUICloseable {};

}  // namespace Quorvane
