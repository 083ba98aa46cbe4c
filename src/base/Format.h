#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/Enum.h"

/// One argument of `Format`: a text, a number, a flag ("True"), an enumerator (its name) or anything with `ToString`.
class FormatArg {
public:
    FormatArg(std::string text) : _text(std::move(text)) {}
    FormatArg(std::string_view text) : _text(text) {}
    FormatArg(const char* text) : _text(text) {}
    FormatArg(char letter) : _text(1, letter) {}
    FormatArg(bool flag) : _text(flag ? "True" : "False") {}
    FormatArg(float number);
    FormatArg(double number);
    template <std::integral T>
    FormatArg(T number) : _text(std::to_string(number)), _isNumber(true) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) : _text(EnumName(value)) {}
    template <class T>
        requires requires(const T& value) { value.ToString(); }
    FormatArg(const T& value) : _text(value.ToString()) {}

    /// Numbers take "D2", "F1", "N0" or a picture such as "00", "0.0" and "0.##", and round halves away from zero.
    /// Without a style a float has the fewest digits that read back the same.
    std::string Text(std::string_view style = {}) const;

private:
    std::string _text;
    bool _isNumber = false;
};

/// Fills the `{index[,width][:style]}` places of a text that is known only at run time, such as one of the string
/// table. Throws `std::invalid_argument` for a broken place or a missing argument.
std::string FormatList(std::string_view text, std::span<const FormatArg> args);

/// `Format("{0}:{1:D2}", minutes, seconds)`
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(text, {list.begin(), list.size()});
}

/// `ToText(speed, "F1")`
inline std::string ToText(const FormatArg& value, std::string_view style = {}) {
    return value.Text(style);
}
