/*
 * Grows a set of points from one random start. Each round picks a random active point and tries to
 * place a neighbour near it; a success joins both lists, a failure retires the picked point. The
 * set is complete when no active point is left.
 */
#include "presentation/environment/PoissonDisc.h"

#include <algorithm>
#include <optional>

namespace Quorvane {
namespace {

constexpr int CandidatesPerPoint = 30;

// A candidate lies one to two spacings away, so 10 to 20 for a spacing of 10, and is dropped if it
// leaves the disc or crowds a point.
std::optional<Vec2> FindNeighbour(Vec2 around, const std::vector<Vec2>& points, float radius, float spacing,
                                  Random& random) {
    for (int attempt = 0; attempt < CandidatesPerPoint; ++attempt) {
        const float angle = random.Range(0.f, 2 * Math::Pi);
        const Vec2 candidate = around + Vec2(std::cos(angle), std::sin(angle)) * random.Range(spacing, 2 * spacing);
        const auto crowds = [&](Vec2 point) { return glm::distance(point, candidate) < spacing; };
        if (glm::length(candidate) <= radius && std::ranges::none_of(points, crowds)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

// Bridson's algorithm, without the grid: there are only about a hundred points.
std::vector<Vec2> SamplePoissonDisc(float radius, float spacing, Random& random) {
    std::vector<Vec2> points{random.InsideUnitCircle() * radius};
    std::vector<Vec2> active = points;
    // Spacing must be above zero: it limits how many points fit, and so ends the loop.
    while (!active.empty()) {
        const auto around = active.begin() + random.Next(static_cast<int>(active.size()));
        if (const auto found = FindNeighbour(*around, points, radius, spacing, random)) {
            points.push_back(*found);
            active.push_back(*found);
        } else {
            active.erase(around);
        }
    }
    return points;
}

}  // namespace Quorvane
