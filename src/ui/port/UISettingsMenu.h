#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UISettingsMenu : public BaseUICloseable {};

}  // namespace Quorvane
