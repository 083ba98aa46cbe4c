/*
 * Does scalar, vector and rotation arithmetic on top of glm. Turns between headings go through
 * DeltaAngle, the SmoothDamp forms end in the vector one, and the conversions to int in
 * TruncateToInt. The rotation builders test for the exact zero that Normalized returns for a
 * vector without direction. Nothing is kept between calls: a spring's velocity lives with the
 * caller, who passes it back on each step.
 */
#include "base/Math.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace Math {

bool Approximately(float a, float b) {
    // Relative to the larger value, so 0 is approximately equal only to 0.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= tolerance;
}

float Round(float value) {
    return std::nearbyint(value);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a number outside int is undefined behaviour, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; the sign brings b to a's side, so the blend takes the
    // shorter way.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (Normalized(a) == Vec3() || Normalized(b) == Vec3()) return Lerp(a, b, t);
    return Slerp(Quat(), FromToRotation(a, b), t) * Normalized(a) * Lerp(glm::length(a), glm::length(b), t);
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return Lerp(a, b, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    // floor brings negatives round from below: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the difference is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // With a negative maxDistance the first test fails even at the target, so the second prevents
    // a division by zero.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) / distance * maxDistance;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Capping the offset limits the speed: the spring then chases a point nearer than the target,
    // at current - offset.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    // The exact solution of the spring over deltaTime, not a small-step estimate, so a long frame
    // does not make it unstable.
    const Vec3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;

    // Positive once next lies beyond the target: from 0 to 10, a next of 11 gives 10 * 1.
    const bool overshot = glm::dot(target - current, next - target) > 0;
    if (overshot) velocity = {};
    return overshot ? target : next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 velocity3 = Right * velocity;
    const float next = SmoothDamp(Right * current, Right * target, velocity3, smoothTime, deltaTime, maxSpeed).x;
    velocity = velocity3.x;
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Aims at the nearest equivalent of the target, so the result may leave 0..360: from 350 to 10
    // it heads for 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    normal = Normalized(normal);
    return vector - normal * glm::dot(vector, normal);
}

float Angle(Vec3 a, Vec3 b) {
    // Adding 0 turns a dot product of -0 into +0; atan2(0, -0) would make 180 of a zero vector.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f) * Rad2Deg;
}

float Angle(Quat a, Quat b) {
    // The dot product is the cosine of half the angle. Rounding can push it above 1, where acos
    // gives NaN.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)) * Rad2Deg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

namespace {

/// Radians to 0..360. Rounding noise just below zero must read as 0, not as 360.
float FullCircle(float radians) {
    const float degrees = radians * Rad2Deg;
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

float Yaw(Vec3 direction) {
    return FullCircle(std::atan2(direction.x, direction.z));
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Up) * AngleAxis(pitch, Right) * AngleAxis(roll, Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * Right, up = rotation * Up, forward = rotation * Forward;
    const float level = glm::length(Flat(forward));
    const float pitch = FullCircle(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis, so the whole turn is
    // read as yaw.
    if (level < 1e-4f) return {pitch, FullCircle(std::atan2(-right.z, right.x)), 0};
    return {pitch, Yaw(forward), FullCircle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(angle * Deg2Rad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Up is parallel to forward or zero, and no right axis follows from it.
    if (right == Vec3()) return FromToRotation(Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Vec3() || to == Vec3() ? Quat() : Quat(from, to);
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // Slerp clamps the fraction, so a step larger than the angle left ends on the target.
    return angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

float Noise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(Vec2(x, y));
}

}  // namespace Math
