#pragma once

#include <cstdint>

namespace Platform {

/// A set of node layers, one bit each.
using LayerMask = uint32_t;

constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

constexpr int IgnoreRaycastLayer = 2;
constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask DefaultRaycastLayers = ~LayerBit(IgnoreRaycastLayer);

}  // namespace Platform
