#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "base/Lifetime.h"

namespace Platform {

/// What a `Ref` can point at: a node or a component. Also the owner to tie handlers and callbacks to.
class Object : public Lifetime {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// Kills every `Ref` and handler of this object, ahead of its destructor.
    void Retire();

private:
    template <class>
    friend class Ref;

    uint32_t* _slot;  // Holds the generation. Slots are reused but never freed, so a dead Ref can still read its own.
};

[[noreturn]] void ThrowDeadRef();

/// The only way to store a pointer to a node or a component. Once that is destroyed the `Ref` tests false and throws
/// when used. `T` may be only declared, except where a `Ref` is made from an object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (!object) return;
        _slot = static_cast<const Object*>(object)->_slot;
        _generation = *_slot;
    }
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// Null when unset or dead.
    T* Get() const { return _slot && *_slot == _generation ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (!Get()) ThrowDeadRef();
        return _object;
    }
    T& operator*() const { return *operator->(); }

    /// Null when the object is not a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    /// All dead `Ref`s are equal, so do not use one as the key of a map.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    const uint32_t* _slot = nullptr;
    uint32_t _generation = 0;
};

}  // namespace Platform
