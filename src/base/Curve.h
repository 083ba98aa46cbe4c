#pragma once

#include <initializer_list>
#include <vector>

/// A value over time: cubic between its keys, level before the first and after the last, 0 without keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// Keys in rising time. With the default slopes the curve eases in and out of each key.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    /// Straight lines from key to key.
    static Curve Linear(std::initializer_list<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};
