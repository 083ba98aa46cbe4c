#pragma once

#include <optional>

#include "base/Math.h"

namespace Rooms {

/// How an object moves over the sea. Vectors are (x, z). On the wire a position is good to an eighth of a metre, up
/// to 4 km from the origin, and a velocity to a third of a metre a second, up to 42.
struct Motion {
    Vec2 position;
    float yaw = 0;  // Degrees.
    Vec2 velocity;
};

/// Draws a copy that runs its own physics toward where its owner has it. Times are the server's milliseconds.
class MotionSmoother {
public:
    void Report(const Motion& motion, int time);
    /// `local`, with part of its error taken out. Empty when the owner has said nothing lately.
    std::optional<Motion> Correct(const Motion& local, int now, float deltaTime) const;
    /// The server time at which the owner sent the last report, if any came.
    std::optional<int> ReportTime() const { return _report ? std::optional(_reportTime) : std::nullopt; }

private:
    std::optional<Motion> _report;
    int _reportTime = 0;
    float _turnRate = 0;  // Degrees a second, from the last two reports.
};

}  // namespace Rooms
