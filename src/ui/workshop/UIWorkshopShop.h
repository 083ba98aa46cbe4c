#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIWorkshopShop : public BaseUICloseable {};

}  // namespace Quorvane
