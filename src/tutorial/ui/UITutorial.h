#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UITutorial : public BaseUI {};

}  // namespace Quorvane
