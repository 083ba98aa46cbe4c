#pragma once

#include "base/Math.h"

/// Where to aim at a moving target, when shot and target both keep their course and speed.
namespace Quorvane::LeadPrediction {

/// The target's own position when the shot cannot meet it.
Vec3 FirstOrderIntercept(Vec3 shooterPosition, Vec3 shooterVelocity, float shotSpeed, Vec3 targetPosition,
                         Vec3 targetVelocity);
/// Seconds until the two meet, or 0 when they never do.
float FirstOrderInterceptTime(float shotSpeed, Vec3 targetRelativePosition, Vec3 targetRelativeVelocity);

}  // namespace Quorvane::LeadPrediction
