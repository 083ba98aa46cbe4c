#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

/// The rim of the spyglass, shown while the camera is zoomed in.
class UIZoom : public BaseUI {};

void Lay(UIZoom& zoom, Node& root);

}  // namespace Quorvane
