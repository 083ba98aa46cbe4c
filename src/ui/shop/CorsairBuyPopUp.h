#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class CorsairBuyPopUp : public BaseUICloseable {};

}  // namespace Quorvane
