#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

// Space is left-handed, in metres: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
// Vectors start as zero, quaternions and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha from 0 to 1; white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle; x and y are its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const {
        return FromCorners(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }
    bool operator==(const Rect&) const = default;
};

namespace Math {

constexpr float Pi = 3.14159265358979f;
constexpr float Deg2Rad = Pi / 180;
constexpr float Rad2Deg = 180 / Pi;
constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Forward{0, 0, 1};

/// Unlike std::clamp, defined for reversed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// +1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}
bool Approximately(float a, float b);

/// Halves go to the even neighbour. The conversions to int saturate, and make 0 of a NaN.
float Round(float value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

/// The factor of every interpolation is clamped to 0..1 unless its name says otherwise.
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> a, glm::vec<N, float> b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(Color a, Color b, float t);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
/// Turns one direction into the other while blending their lengths.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
float LerpAngle(float a, float b, float t);
/// 0 for equal ends.
float InverseLerp(float a, float b, float value);
float SmoothStep(float a, float b, float t);

/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// A critically damped spring that takes about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = Infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);

/// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
template <int N>
float SqrLength(glm::vec<N, float> vector) {
    return glm::dot(vector, vector);
}
template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> vector, float maxLength) {
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}
/// The vector with y set to 0.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// 0..180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// Positive when the turn is clockwise seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The heading of a direction, 0..360, clockwise from +z.
float Yaw(Vec3 direction);

/// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat RotateTowards(Quat from, Quat to, float maxAngle);

/// Smooth gradient noise, about 0..1, with features one unit apart.
float Noise(float x, float y);

}  // namespace Math
