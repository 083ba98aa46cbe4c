#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIDamageDirection : public BaseUI {};

}  // namespace Quorvane
