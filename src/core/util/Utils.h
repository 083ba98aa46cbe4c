#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "battle_rules/contracts/Enums.h"
#include "core/Game.h"

namespace Platform {
class RectTransform;
struct RaycastHit;
}  // namespace Platform

namespace Quorvane {

/// Small computations shared by the battle, the cameras and the screens. Angles are in degrees.
namespace Utils {

float AngleToRadians(float angle);
float DistSquared(Vec2 a, Vec2 b);
/// In the plane of the sea.
float PlaneDistSquared(Vec3 a, Vec3 b);
bool PlaneDistCloser(Vec3 a, Vec3 b, float dist);
bool PlaneDistFarther(Vec3 a, Vec3 b, float dist);

/// At most 90: an obtuse angle counts as a right one.
float AngleBetweenVectors(Vec3 targetDir, Vec3 currentDir);
/// From `from` to `to`, 0..360, turning towards `right`.
float Angle360(Vec2 from, Vec2 to, Vec2 right);
/// Towards -180..180, by one turn at most.
float WrapAngle(float angle);
/// Towards 0..360, by one turn at most.
float WrapAngleStandart(float angle);
/// Rounded to three decimals and brought into 0..360 by whole turns.
float ClampAngle(float angle);
float ClampAngle(float angle, float min, float max);
/// Rounds to three decimals.
float Drop3(float value);
int RandomAngle();
/// Clockwise from +y.
Vec2 CirclePoint(Vec2 center, float radius, float angle);

/// Sorts the first `length` hits, the nearest first.
void SortHitsByDistance(std::vector<RaycastHit>& hits, int length);
/// The point of the rectangle's plane that is under the pointer. Canvases lie flat on the window, in its pixels.
Vec3 GetDragWorldPos(RectTransform& transform, Vec2 pointerPosition);

/// By the local clock, since the year 1.
double SecondsNow();
/// "1:05". Hours are dropped.
std::string TimeSpanStr(TimeSpan span);
/// "01:00:04", the way the countdowns show what is left: whole days are dropped, and a span past its end shows 0.
std::string ClockTimeStr(TimeSpan span);
/// Silence is -80.
float SoundLinearToDecibel(float linear);
float SoundDecibelToLinear(float decibels);
/// Empty for 0 or less.
std::string ArabicNumToRomanText(int rank);

}  // namespace Utils

namespace ArabicToRomanConverter {
std::string Convert(int arabicNumber);
}

namespace RandomHelper {
/// The game's generator; a seeded run repeats.
inline ::Random& Random() {
    return Host().GetRandom();
}
}  // namespace RandomHelper

namespace GameUtilities {
/// The first active node, from `node` down and depth first, whose name holds that text; null when there is none.
Node* GetChildContainsInName(Node& node, std::string_view containedString);
}  // namespace GameUtilities

}  // namespace Quorvane
