#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

/// Takes all presses while the backend is asked something.
class UIWait : public BaseUI {};

void Lay(UIWait& overlay, Node& root);

}  // namespace Quorvane
