#pragma once

#include <any>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace Quorvane {

/// A reusable buffer for texts that are rebuilt every frame. `S` starts a text, `A` appends to it.
class StringFast {
public:
    explicit StringFast(std::size_t capacity = 32);

    StringFast& A(std::string_view text);
    StringFast& A(int number);
    StringFast& A(float number);
    /// Appends "1d 2h 3m 4s", without the days, hours or minutes that are zero.
    StringFast& A(TimeSpan span);

    template <class T>
    StringFast& S(const T& value) {
        return Clear().A(value);
    }

    StringFast& Replace(std::string_view oldText, std::string_view newText);
    StringFast& Clear();

    const std::string& ToString() const { return _text; }
    bool IsEmpty() const { return _text.empty(); }
    std::size_t Capacity() const { return _capacity; }

    /// Whether `value` differs from the one given last time, so that the text needs rebuilding.
    bool IsModified(int value);

    template <class T>
    bool IsModified(const T& value) {
        const T* last = std::any_cast<T>(&_valueControl);
        if (last && *last == value) return false;
        _valueControl = value;
        return true;
    }

private:
    void MakeRoom(std::size_t extra);

    std::string _text;
    std::size_t _capacity;
    std::any _valueControl;
    int _valueControlInt = std::numeric_limits<int>::min();
};

}  // namespace Quorvane
