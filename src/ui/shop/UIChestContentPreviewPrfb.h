#pragma once

#include "ui/shop/UIChestContentPrfb.h"

namespace Quorvane {

// TODO: a shell.
class UIChestContentPreviewPrfb : public UIChestContentPrfb {};

}  // namespace Quorvane
