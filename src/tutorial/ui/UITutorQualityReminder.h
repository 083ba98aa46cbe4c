#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UITutorQualityReminder : public BaseUICloseable {};

}  // namespace Quorvane
