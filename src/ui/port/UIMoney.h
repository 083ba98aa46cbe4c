#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIMoney : public BaseUI {};

}  // namespace Quorvane
