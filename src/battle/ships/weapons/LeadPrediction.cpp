/*
 * Solves for the time at which a shot of constant speed meets a target of constant velocity, seen
 * from the shooter.
 */
#include "battle/ships/weapons/LeadPrediction.h"

#include "base/Log.h"

namespace Quorvane::LeadPrediction {
namespace {

constexpr float NegligibleSquaredSpeed = 0.001f;

// Turns times in the past, infinities and NaN into 0, the value for no meeting.
float IfAhead(float time) {
    return time > 0 && std::isfinite(time) ? time : 0;
}

}  // namespace

Vec3 FirstOrderIntercept(Vec3 shooterPosition, Vec3 shooterVelocity, float shotSpeed, Vec3 targetPosition,
                         Vec3 targetVelocity) {
    const Vec3 velocity = targetVelocity - shooterVelocity;
    return targetPosition + velocity * FirstOrderInterceptTime(shotSpeed, targetPosition - shooterPosition, velocity);
}

float FirstOrderInterceptTime(float shotSpeed, Vec3 targetRelativePosition, Vec3 targetRelativeVelocity) {
    const float squaredSpeed = Math::SqrLength(targetRelativeVelocity);
    if (squaredSpeed < NegligibleSquaredSpeed) return 0;

    // |position + t velocity| = shotSpeed t, as a t² + b t + c = 0.
    const float a = squaredSpeed - shotSpeed * shotSpeed;
    const float b = 2 * glm::dot(targetRelativeVelocity, targetRelativePosition);
    const float c = Math::SqrLength(targetRelativePosition);
    // With nearly equal speeds the square term vanishes. A target 100 away closing at 10 against a
    // shot of 10 gives b = -2000, c = 10000 and 5 seconds. If b is 0, the division is not finite
    // and IfAhead returns 0.
    if (std::abs(a) < NegligibleSquaredSpeed) return IfAhead(-c / b);

    const float determinant = b * b - 4 * a * c;
    if (determinant < 0) {
        Log::Warning("Determinant < 0, no intercept path");
        return 0;
    }
    const float first = IfAhead((-b + std::sqrt(determinant)) / (2 * a));
    const float second = IfAhead((-b - std::sqrt(determinant)) / (2 * a));
    // Takes the earlier meeting if both lie ahead, else the one that does. A target 100 away
    // fleeing at 10 from a shot of 30 gives -2.5 and 5, hence 5.
    return first > 0 && second > 0 ? std::min(first, second) : std::max(first, second);
}

}  // namespace Quorvane::LeadPrediction
