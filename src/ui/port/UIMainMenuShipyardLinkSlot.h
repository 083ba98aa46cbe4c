#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIMainMenuShipyardLinkSlot : public BaseUI {};

}  // namespace Quorvane
