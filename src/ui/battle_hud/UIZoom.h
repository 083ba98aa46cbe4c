#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIZoom : public BaseUI {};

}  // namespace Quorvane
