#pragma once

#include <cstdint>
#include <tuple>

namespace Contracts {

/// A point on the sea, in whole map units.
struct Position {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    static constexpr auto Members = std::tuple{&Position::X, &Position::Y};

    bool operator==(const Position&) const = default;
};

/// Where the server world has a ship.
class ShipPosition {
public:
    explicit ShipPosition(Position position) : _position(position) {}
    ShipPosition(std::int16_t x, std::int16_t y) : _position{x, y} {}

    Position GetPosition() const { return _position; }
    /// Refuses a move faster than `maxSpeed`. The time counts as the last update either way.
    bool Move(Position newPosition, std::uint16_t currentTime, std::uint16_t maxSpeed);

private:
    Position _position;
    std::uint16_t _lastUpdateTime = 0;
};

}  // namespace Contracts
