/*
 * Packs a shot into a property list and unpacks it again with checks. Read yields a message only
 * if every argument is present and within its limits, so its caller needs no checks on single
 * fields except the gun index's upper bound.
 */
#include "battle/ships/ShotMessage.h"

namespace Quorvane {
namespace {

constexpr int LongestShot = 5000;       // Beyond any gun; a hit reports its distance in 16 bits.
constexpr float FarthestPoint = 20000;  // Beyond any map.

bool IsOnTheMap(const std::optional<Vec3>& point) {
    return point && glm::length(*point) <= FarthestPoint;  // False for a NaN too.
}

template <class T>
bool IsBetween(std::optional<T> value, int min, int max) {
    return value && *value >= min && *value <= max;
}

}  // namespace

PropertyList ShotMessage::Write() const {
    // Read goes by position, so this order and the types, the byte for the type included, must
    // match it exactly.
    return {start, startFX, end, maxDistance, static_cast<std::uint8_t>(type), gunIndex};
}

std::optional<ShotMessage> ShotMessage::Read(const PropertyList& arguments) {
    const auto start = ValueAt<Vec3>(arguments, 0);
    const auto startFX = ValueAt<Vec3>(arguments, 1);
    const auto end = ValueAt<Vec3>(arguments, 2);
    const auto maxDistance = ValueAt<int>(arguments, 3);
    const auto type = ValueAt<std::uint8_t>(arguments, 4);
    const auto gunIndex = ValueAt<int>(arguments, 5);

    // The type check relies on Support being the lowest and Bomb the highest ball type. An absent
    // gunIndex fails as well, because an empty optional compares less than any number.
    const bool isSound =
        IsOnTheMap(start) && IsOnTheMap(startFX) && IsOnTheMap(end) && IsBetween(maxDistance, 1, LongestShot) &&
        IsBetween(type, static_cast<int>(CannonballType::Support), static_cast<int>(CannonballType::Bomb)) &&
        gunIndex >= 0;
    if (!isSound) return std::nullopt;
    return ShotMessage{*start, *startFX, *end, *maxDistance, static_cast<CannonballType>(*type), *gunIndex};
}

}  // namespace Quorvane
