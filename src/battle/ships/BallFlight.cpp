/*
 * Describes a shot as a parabola over the distance flown, with its coefficients fixed at
 * construction so that a position follows from the time alone.
 */
#include "battle/ships/BallFlight.h"

#include "battle/ships/Bearings.h"

namespace Quorvane {
namespace {

constexpr float ChainApex = 15;

}  // namespace

BallFlight::BallFlight(CannonballType type, Vec3 start, Vec3 end, int maxDistance, float speed)
    : _start(start), _direction(Math::Normalized(Math::Flat(end - start))), _speed(speed) {
    // At least 1, because the coefficients divide by it.
    const auto reach = static_cast<float>(std::max(maxDistance, 1));
    const float drop = start.y - Radius(type);
    if (type == CannonballType::Chain) {
        const float rise = std::max(ChainApex - drop, 0.f);
        // This slope puts the peak exactly rise above the start. With start.y 6, drop is 5.4 and
        // rise 9.6; over a reach of 100, _b is 0.432 and _a -0.00486, so the peak is 0.432² / (4 *
        // 0.00486) = 9.6. A start already above the apex gives rise 0 and a shot that only falls.
        _b = 2 * (rise + std::sqrt(rise * ChainApex)) / reach;
    }
    // Solves drop + _b * reach + _a * reach² = 0, which leaves the centre one radius above the sea
    // at full reach.
    _a = -drop / (reach * reach) - _b / reach;
    _maxTime = speed > 0 ? 2 * Bearings::Distance(start, end) / speed : Math::Infinity;
}

Vec3 BallFlight::PositionAt(float time) const {
    const float flown = _speed * time;
    return _start + _direction * flown + Math::Up * (flown * (_b + flown * _a));
}

int BallFlight::DistanceTo(Vec3 position) const {
    return Math::FloorToInt(Bearings::Distance(_start, position));
}

}  // namespace Quorvane
