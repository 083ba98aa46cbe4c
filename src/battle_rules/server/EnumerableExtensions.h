/*
 * Drops repeated elements from a copy of a vector, judging them by a key and leaving the source as
 * it is.
 */
#pragma once

#include <functional>
#include <set>
#include <vector>

namespace Moravel::Plugin::EnumerableExtensions {

/// The first element with each key, in their order.
template <class T, class KeySelector = std::identity>
std::vector<T> DistinctBy(const std::vector<T>& source, KeySelector keySelector = {}) {
    std::set<std::decay_t<std::invoke_result_t<KeySelector, const T&>>> seen;
    std::vector<T> distinct;
    for (const T& element : source) {
        // `insert` reports false for a key already seen, so 3, 1, 3, 2 gives 3, 1, 2.
        if (seen.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
    }
    return distinct;
}

}  // namespace Moravel::Plugin::EnumerableExtensions
