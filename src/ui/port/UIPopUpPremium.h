#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIPopUpPremium : public BaseUICloseable {};

}  // namespace Quorvane
