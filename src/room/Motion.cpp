#include "room/Motion.h"

namespace Rooms {
namespace {

constexpr float MaxReportAge = 1.5f;  // Seconds; a guess from anything older is worse than the local physics.
constexpr float CorrectionRate = 6;   // A second: an error falls to a third in about 0.2 s.
constexpr float SnapDistance = 25;    // Metres; further than this, gliding over would look worse than a jump.
constexpr float MaxTurnRate = 90;

float SecondsBetween(int earlier, int later) {
    return static_cast<float>(std::int64_t{later} - earlier) / 1000;
}

}  // namespace

void MotionSmoother::Report(const Motion& motion, int time) {
    const float interval = SecondsBetween(_reportTime, time);
    const bool follows = _report && interval > 0 && interval < MaxReportAge;
    _turnRate =
        follows ? Math::Clamp(Math::DeltaAngle(_report->yaw, motion.yaw) / interval, -MaxTurnRate, MaxTurnRate) : 0;
    _report = motion;
    _reportTime = time;
}

std::optional<Motion> MotionSmoother::Correct(const Motion& local, int now, float deltaTime) const {
    const float age = std::max(0.f, SecondsBetween(_reportTime, now));
    if (!_report || age > MaxReportAge) return std::nullopt;

    const Motion target{_report->position + _report->velocity * age, _report->yaw + _turnRate * age, _report->velocity};
    if (glm::distance(local.position, target.position) > SnapDistance) return target;

    const float share = 1 - std::exp(-CorrectionRate * deltaTime);
    return Motion{glm::mix(local.position, target.position, share),
                  local.yaw + Math::DeltaAngle(local.yaw, target.yaw) * share,
                  glm::mix(local.velocity, target.velocity, share)};
}

}  // namespace Rooms
