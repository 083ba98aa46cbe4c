#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UISpectator : public BaseUI {};

}  // namespace Quorvane
