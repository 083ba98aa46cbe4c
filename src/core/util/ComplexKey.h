#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

#include "base/Format.h"

namespace Quorvane {

/// A key in two parts, such as a control and the number of its instance.
template <class TKey, class TValue>
struct ComplexKey {
    TKey key{};
    TValue val{};

    auto operator<=>(const ComplexKey&) const = default;
    std::string ToString() const { return Format("{0} {1}", val, key); }
};

/// The hash of a `ComplexKey`, for unordered containers.
struct ComplexKeyComparer {
    template <class TKey, class TValue>
    std::size_t operator()(const ComplexKey<TKey, TValue>& key) const {
        return std::hash<TValue>{}(key.val) ^ std::hash<TKey>{}(key.key);
    }
};

}  // namespace Quorvane
