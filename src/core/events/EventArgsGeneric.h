#pragma once

#include <utility>

namespace Quorvane {

/// One, two or three values that travel together as the argument of an event.
template <class... Values>
struct EventArgsGeneric;

template <class T1>
struct EventArgsGeneric<T1> {
    T1 Object1{};

    void Initialize(T1 first) { Object1 = std::move(first); }
};

template <class T1, class T2>
struct EventArgsGeneric<T1, T2> {
    T1 Object1{};
    T2 Object2{};

    void Initialize(T1 first, T2 second) { *this = {std::move(first), std::move(second)}; }
};

template <class T1, class T2, class T3>
struct EventArgsGeneric<T1, T2, T3> {
    T1 Object1{};
    T2 Object2{};
    T3 Object3{};

    void Initialize(T1 first, T2 second, T3 third) { *this = {std::move(first), std::move(second), std::move(third)}; }
};

}  // namespace Quorvane
