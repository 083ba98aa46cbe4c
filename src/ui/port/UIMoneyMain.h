#pragma once

#include "ui/port/UIMoney.h"

namespace Quorvane {

// TODO: a shell.
class UIMoneyMain : public UIMoney {};

}  // namespace Quorvane
