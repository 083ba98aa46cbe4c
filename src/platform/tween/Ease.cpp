#include "platform/tween/Ease.h"

#include <array>

#include "base/Math.h"

namespace Platform {
namespace {

float BounceOut(float t) {
    // Four parabolas, each a quarter as high as the last.
    const auto arc = [t](float middle, float low) { return 7.5625f * (t - middle) * (t - middle) + low; };
    if (t < 4.0f / 11) return arc(0, 0);
    if (t < 8.0f / 11) return arc(6.0f / 11, 0.75f);
    if (t < 10.0f / 11) return arc(9.0f / 11, 0.9375f);
    return arc(10.5f / 11, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms follow from it.
constexpr std::array<float (*)(float), 6> Families{
    [](float t) { return 1 - std::cos(t * Math::Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float progress) {
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Math::Clamp01(progress);
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families.at(index / 3);
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace Platform
