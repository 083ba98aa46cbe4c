#pragma once

namespace Platform {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// 0 at 0 and 1 at 1; `progress` is clamped.
float Eased(Ease ease, float progress);

}  // namespace Platform
