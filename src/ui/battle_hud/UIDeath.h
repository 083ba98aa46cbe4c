#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIDeath : public BaseUI {};

}  // namespace Quorvane
