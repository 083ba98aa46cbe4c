#pragma once

namespace Quorvane {

/// How the overlay's arrow moves at the control it points to.
enum class ArrowMotion { PointLeftUp, PointRightUp, SwipeLeft, SwipeRight, PointLeftDown, PointRightDown };

/// The side of the screen the mentor speaks from.
enum class EAlign { Left, Right };

}  // namespace Quorvane
