#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Contracts {

/// Cuts toward zero and holds the result within 32 bits; not-a-number gives 0.
/// Damage and times pass through here, because their factors come from players and from data files.
inline int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatingAdd(int left, int right) {
    return Saturate(static_cast<double>(left) + right);
}

}  // namespace Contracts
