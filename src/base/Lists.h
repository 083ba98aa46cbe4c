#pragma once

#include <iterator>
#include <utility>

/// The element at `index`, or null when the index lies outside the list: for tables that the data may leave short.
template <class List>
auto* ElementAt(List& list, int index) {
    return index >= 0 && std::cmp_less(index, std::size(list)) ? &list[index] : nullptr;
}
