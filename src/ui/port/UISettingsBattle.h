#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UISettingsBattle : public BaseUICloseable {};

}  // namespace Quorvane
