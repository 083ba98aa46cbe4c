#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UITable : public BaseUI {};

}  // namespace Quorvane
