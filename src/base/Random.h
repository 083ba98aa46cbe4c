#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "base/Math.h"

/// A seeded source of random numbers that gives the same run on every machine. Not for secrets.
class Random {
public:
    /// Seeded by the operating system.
    Random();
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t Bits();
    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 up to but excluding `count`.
    int Next(int count) { return Range(0, count); }
    /// From 0 to 1, both included.
    float Value() { return Range(0.f, 1.f); }
    /// From 0 up to but excluding 1.
    double NextDouble();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    template <class List>
    decltype(auto) Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
        return *std::next(std::begin(list), Next(static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Next(i)]);
    }

private:
    uint64_t _state;
};
