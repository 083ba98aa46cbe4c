/*
 * Finds the two keys around a time and blends them with a cubic Hermite polynomial.
 */
#include "base/Curve.h"

#include <algorithm>

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (size_t i = 1; i < curve._keys.size(); ++i) {
        Key& from = curve._keys[i - 1];
        Key& to = curve._keys[i];
        if (to.time > from.time) from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key strictly later than the time, so the span below is above 0 even where two keys
    // share a time.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (to == _keys.begin()) return to->value;
    const auto from = std::prev(to);
    if (to == _keys.end()) return from->value;

    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float eased = t * t * (3 - 2 * t);
    // With both slopes equal to the line's, this cancels the easing and leaves a straight line.
    const float bend = t * (1 - t) * ((1 - t) * from->outSlope - t * to->inSlope);
    return from->value + (to->value - from->value) * eased + span * bend;
}
