#pragma once

#include <vector>

#include "base/Random.h"

namespace Quorvane {

/// Points strewn evenly over a disc around the origin, no two closer than `spacing`, in the order they were found.
std::vector<Vec2> SamplePoissonDisc(float radius, float spacing, Random& random);

}  // namespace Quorvane
