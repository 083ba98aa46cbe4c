#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UITreeShipyardStats : public BaseUI {};

}  // namespace Quorvane
