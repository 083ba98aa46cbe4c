#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// All text is UTF-8.
namespace Strings {

/// Invalid bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// The length in UTF-16 units, in which names are limited.
size_t Length(std::string_view text);
/// The longest start of `text` that is at most `length` UTF-16 units.
std::string Truncate(std::string_view text, size_t length);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// For keys and names in code: only ASCII letters are folded.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
std::string_view Trim(std::string_view text);
/// Keeps empty items.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& items, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// True when `text` holds what steers its layout rather than being read: the C0 and C1 controls and DEL (a NUL, a new
/// line), the line and paragraph separators, and the marks, embeddings, overrides and isolates of bidirectional text,
/// which can turn what follows them around. Bytes that are no UTF-8 count too.
bool HasControls(std::string_view text);
/// `text` without any of those, and with invalid bytes as U+FFFD.
std::string WithoutControls(std::string_view text);

/// The number that the whole text spells, spaces around it aside.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Strings
