#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UITableBattle : public BaseUICloseable {};

}  // namespace Quorvane
