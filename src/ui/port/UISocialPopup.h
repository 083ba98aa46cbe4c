#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UISocialPopup : public BaseUICloseable {};

}  // namespace Quorvane
