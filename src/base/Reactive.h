#pragma once

#include "base/Event.h"

/// A value that tells a new observer what it is now, and every observer when it changes.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        _changed.Raise(_value);
    }

    Subscription Subscribe(std::function<void(T)> observer) const {
        auto subscription = _changed.Subscribe(observer);
        observer(_value);
        return subscription;
    }

    void Add(const Lifetime& owner, std::function<void(T)> observer) const {
        _changed.Add(owner, observer);
        observer(_value);
    }

private:
    T _value{};
    mutable Event<T> _changed;
};
