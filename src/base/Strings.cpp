/*
 * Works on UTF-8 text by way of code points: Decode replaces malformed input through
 * TakeCodePoint, and Encode turns the result back into bytes. Changing case, truncating and
 * filtering controls make that round trip, so they also repair invalid bytes. Trim, Split, Join,
 * Replace and EqualsIgnoreCase work on the bytes as they are, and Trim returns a view into its
 * argument.
 */
#include "base/Strings.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>

namespace Strings {
namespace {

constexpr char32_t Replacement = 0xfffd;

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    // The leading ones give the sequence's length: 0xe2 has three. A single one marks a
    // continuation byte, which cannot start a character.
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4) return Replacement;

    char32_t point = lead & (0x7f >> size);
    for (int i = 1; i < size; ++i) {
        // The byte that breaks the sequence is left in place to be decoded afresh, so 0xe2
        // followed by 'A' gives U+FFFD and then 'A'.
        if (text.empty() || (text[0] & 0xc0) != 0x80) return Replacement;
        point = point << 6 | (text[0] & 0x3f);
        text.remove_prefix(1);
    }
    // Refuses encodings longer than needed: 0xc0 0x80 yields 0, below the 0x80 that two bytes must
    // reach.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    return point < Smallest[size] || point > 0x10ffff || surrogate ? Replacement : point;
}

size_t Utf16Units(char32_t point) {
    return point > 0xffff ? 2 : 1;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    auto points = Decode(text);
    for (char32_t& point : points) point = map(point, unicode);
    return Encode(points);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text);
    return points;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t point : text) {
        const int trailing = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        constexpr unsigned Leads[] = {0, 0xc0, 0xe0, 0xf0};
        bytes += static_cast<char>(Leads[trailing] | point >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (point >> (6 * i) & 0x3f));
    }
    return bytes;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty()) length += Utf16Units(TakeCodePoint(text));
    return length;
}

std::string Truncate(std::string_view text, size_t length) {
    std::u32string kept;
    for (const char32_t point : Decode(text)) {
        // A character of two units is kept whole or not at all; with 1 left, an emoji ends the
        // text.
        if (Utf16Units(point) > length) break;
        length -= Utf16Units(point);
        kept += point;
    }
    return Encode(kept);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n\v\f";
    // For text of nothing but spaces the search gives npos, cut to the size here; below, npos + 1
    // wraps to 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> items;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        items.emplace_back(text.substr(0, end));
    }
    items.emplace_back(text);
    return items;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (const auto& item : items) {
        if (&item != &items.front()) text += separator;
        text += item;
    }
    return text;
}

namespace {

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x61c || c == 0x200e || c == 0x200f || c == 0x2028 ||
           c == 0x2029 || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

bool HasControls(std::string_view text) {
    const std::u32string decoded = Decode(text);
    // Encoding gives the same bytes back unless something invalid was replaced, while a U+FFFD
    // truly in the text passes.
    return std::ranges::any_of(decoded, IsControl) || Encode(decoded) != text;
}

std::string WithoutControls(std::string_view text) {
    std::u32string decoded = Decode(text);
    std::erase_if(decoded, IsControl);
    return Encode(decoded);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        // Goes on behind the match, so inserted text is not searched again: 'aa' to 'a' turns
        // 'aaa' into 'aa'.
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace Strings
