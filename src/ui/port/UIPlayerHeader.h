#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIPlayerHeader : public BaseUI {};

}  // namespace Quorvane
