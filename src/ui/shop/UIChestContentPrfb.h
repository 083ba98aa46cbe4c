#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIChestContentPrfb : public BaseUI {};

}  // namespace Quorvane
