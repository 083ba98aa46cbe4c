/*
 * Converts and wraps angles, compares distances on the x-z plane, and turns times, sound levels
 * and ranks into the form that is shown or played. The plane tests build on one squared distance,
 * which spares a root, and the angle clamps round through `Drop3` before they wrap. Random numbers
 * and the clock come from the host.
 */
#include "core/util/Utils.h"

#include <algorithm>
#include <span>

#include "base/Format.h"
#include "base/Strings.h"
#include "core/util/Vector3Ex.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvane {
namespace Utils {

float AngleToRadians(float angle) {
    return angle * Math::Pi / 180;
}

float DistSquared(Vec2 a, Vec2 b) {
    return Math::SqrLength(b - a);
}

float PlaneDistSquared(Vec3 a, Vec3 b) {
    return DistSquared(Vector3Ex::GetXZ(a), Vector3Ex::GetXZ(b));
}

bool PlaneDistCloser(Vec3 a, Vec3 b, float dist) {
    return PlaneDistSquared(a, b) < dist * dist;
}

// The exact opposite of `PlaneDistCloser`, so a point right at `dist` counts as farther: offsets
// of 3 and 4 give 25, which is not below 5 * 5.
bool PlaneDistFarther(Vec3 a, Vec3 b, float dist) {
    return !PlaneDistCloser(a, b, dist);
}

float AngleBetweenVectors(Vec3 targetDir, Vec3 currentDir) {
    return std::min(Math::Angle(targetDir, currentDir), 90.f);
}

float Angle360(Vec2 from, Vec2 to, Vec2 right) {
    const float angle = Math::Angle(Vec3(from, 0), Vec3(to, 0));
    // The plain angle has no side, so the sign against `right` picks it: from (0, 1) to (-1, 0)
    // with `right` (1, 0) is 90 apart and gives 270.
    return glm::dot(right, to) >= 0 ? angle : 360 - angle;
}

float WrapAngle(float angle) {
    if (angle > 180) return angle - 360;
    return angle < -180 ? angle + 360 : angle;
}

float WrapAngleStandart(float angle) {
    if (angle > 360) return angle - 360;
    return angle < 0 ? angle + 360 : angle;
}

float ClampAngle(float angle) {
    const float rounded = Drop3(angle);
    // Exactly 360 stays 360 and is not turned into 0.
    return rounded < 0 || rounded > 360 ? Math::Repeat(rounded, 360) : rounded;
}

float ClampAngle(float angle, float min, float max) {
    // The limits apply after wrapping: -10 becomes 350, so limits of 0 and 90 give 90, not 0.
    return Math::Clamp(ClampAngle(angle), min, max);
}

float Drop3(float value) {
    return Math::Round(value * 1000) / 1000;
}

int RandomAngle() {
    return RandomHelper::Random().Next(360);
}

Vec2 CirclePoint(Vec2 center, float radius, float angle) {
    const float radians = AngleToRadians(angle);
    return center + Vec2(std::sin(radians), std::cos(radians)) * radius;
}

void SortHitsByDistance(std::vector<RaycastHit>& hits, int length) {
    // Hits past `length` keep their places; a length beyond the vector sorts all of it, and a
    // negative one sorts nothing.
    std::ranges::sort(std::span(hits).first(std::clamp<int>(length, 0, hits.size())), {}, &RaycastHit::distance);
}

Vec3 GetDragWorldPos(RectTransform&, Vec2 pointerPosition) {
    return {pointerPosition, 0};
}

double SecondsNow() {
    return (Host().Clock().UtcNow().ToLocal() - DateTime{}).TotalSeconds();
}

std::string TimeSpanStr(TimeSpan span) {
    return Format("{0}:{1:D2}", span.Minutes(), span.Seconds());
}

std::string ClockTimeStr(TimeSpan span) {
    span = std::max(span, TimeSpan{});
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

float SoundLinearToDecibel(float linear) {
    constexpr float Inaudible = 0.0001f;
    // The cut-off meets the curve, as 20 * log10(0.0001) is -80, and keeps zero out of the
    // logarithm. Levels above 1 count as 1, which is 0 dB.
    return linear > Inaudible ? 20 * std::log10(Math::Clamp01(linear)) : -80;
}

float SoundDecibelToLinear(float decibels) {
    return std::pow(10.f, decibels / 20);
}

std::string ArabicNumToRomanText(int rank) {
    return ArabicToRomanConverter::Convert(rank);
}

}  // namespace Utils

std::string ArabicToRomanConverter::Convert(int arabicNumber) {
    // Must stay in descending order with the subtractive pairs included, because the loop takes
    // the largest value that fits: 1994 gives M, CM, XC, IV.
    static constexpr std::pair<int, std::string_view> Numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    std::string text;
    for (const auto& [value, numeral] : Numerals) {
        for (; arabicNumber >= value; arabicNumber -= value) text += numeral;
    }
    return text;
}

Node* GameUtilities::GetChildContainsInName(Node& node, std::string_view containedString) {
    // An inactive node hides its whole subtree from the search, active children included.
    if (!node.IsActive()) return nullptr;
    if (Strings::Contains(node.Name(), containedString)) return &node;
    for (Node* child : node.Children()) {
        if (Node* found = GetChildContainsInName(*child, containedString)) return found;
    }
    return nullptr;
}

}  // namespace Quorvane
