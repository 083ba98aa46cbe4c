/*
 * Draws numbers and points from one 64-bit state, which each call to Bits moves on; the other
 * draws are built on Bits, so the same calls in the same order repeat a run.
 */
#include "base/Random.h"

#include <random>

Random::Random() {
    std::random_device device;
    _state = static_cast<uint64_t>(device()) << 32 | device();
}

// SplitMix64: eight bytes of state, so a room or a particle system can own one for free.
uint64_t Random::Bits() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widening first keeps the span from overflowing: from INT_MIN to INT_MAX it is 4,294,967,295.
    const uint64_t count = static_cast<int64_t>(max) - min;
    return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
}

float Random::Range(float min, float max) {
    constexpr uint32_t Steps = (1 << 24) - 1;
    return Math::Lerp(min, max, static_cast<float>(Bits() & Steps) / Steps);
}

double Random::NextDouble() {
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Math::Pi);
    // Without the square root the points would crowd towards the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Math::SqrLength(point) <= 1) return point;
    }
}
