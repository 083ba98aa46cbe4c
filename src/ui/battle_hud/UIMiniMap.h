#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIMiniMap : public BaseUI {};

}  // namespace Quorvane
