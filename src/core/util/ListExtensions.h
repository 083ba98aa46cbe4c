#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/Random.h"

namespace Quorvane {

/// Access to the ends of a list that throws, where the standard library's is undefined, when it is empty.
namespace IListEx {

template <class List>
decltype(auto) GetFirst(List& list) {
    return list.at(0);
}

template <class List>
decltype(auto) GetLast(List& list) {
    return list.at(list.size() - 1);
}

template <class List>
auto Pop(List& list) {
    auto last = std::move(GetLast(list));
    list.pop_back();
    return last;
}

template <class List>
decltype(auto) RandomElement(List& list, Random& random) {
    return random.Pick(list);
}

/// Calls `action(element, index)` for each element.
template <class List, class Action>
void For(List& list, Action action) {
    for (int index = 0; index < std::ssize(list); ++index) action(list[index], index);
}

template <class List, class Action>
void ForEach(List& list, Action action) {
    std::ranges::for_each(list, action);
}

}  // namespace IListEx

namespace ListExt {

template <class List>
void Shuffle(List& list) {
    thread_local Random random;
    random.Shuffle(list);
}

template <class List>
int RollIndex(const List& list, Random& random) {
    return random.Next(static_cast<int>(list.size()));
}

}  // namespace ListExt

namespace ListExtension {

/// False when the list already held the value.
template <class T>
bool AddIfNew(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (std::ranges::find(list, value) != list.end()) return false;
    list.push_back(value);
    return true;
}

template <class T>
void AddPieceOfArray(std::vector<T>& list, std::type_identity_t<std::span<const T>> array, int startPos, int length) {
    if (length <= 0) return;
    if (startPos < 0 || length > std::ssize(array) - startPos)
        throw std::out_of_range("The piece is outside the array");
    list.insert(list.end(), array.begin() + startPos, array.begin() + startPos + length);
}

}  // namespace ListExtension

namespace StringEx {

inline bool EqOrd(std::string_view a, std::string_view b) {
    return a == b;
}

inline bool NeqOrd(std::string_view a, std::string_view b) {
    return a != b;
}

}  // namespace StringEx

}  // namespace Quorvane
