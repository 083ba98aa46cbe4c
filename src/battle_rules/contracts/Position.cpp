/*
 * Accepts or refuses a ship's move by its average speed since the last update.
 */
#include "battle_rules/contracts/Position.h"

#include <cmath>
#include <utility>

namespace Contracts {

bool ShipPosition::Move(Position newPosition, std::uint16_t currentTime, std::uint16_t maxSpeed) {
    const int elapsed = currentTime - std::exchange(_lastUpdateTime, currentTime);
    const double distance = std::hypot(newPosition.X - _position.X, newPosition.Y - _position.Y);
    // With no time elapsed there is no speed to compute, so only staying in place is accepted.
    const bool tooFast = elapsed == 0 ? distance > 0 : distance / elapsed > maxSpeed;
    if (tooFast) {
        return false;
    }
    _position = newPosition;
    return true;
}

}  // namespace Contracts
