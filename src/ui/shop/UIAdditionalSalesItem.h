#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIAdditionalSalesItem : public BaseUI {};

}  // namespace Quorvane
