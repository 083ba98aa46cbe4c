#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

/// Tells a player who is out of ships that they are only watching.
class UISpectator : public BaseUI {};

void Lay(UISpectator& screen, Node& root);

}  // namespace Quorvane
