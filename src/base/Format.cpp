/*
 * Fills the places of a text in one pass from left to right. Each place is split into index, width
 * and style; the argument, already held as text, is restyled if it is a finite number and then
 * padded. Restyling edits decimal digits and never goes back to a binary number.
 */
#include "base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "base/Strings.h"

namespace {

// Whole digits are padded with zeros up to wholeDigits. Decimals are rounded to maxDecimals, then
// trailing zeros go until minDecimals are left.
struct NumberStyle {
    size_t wholeDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

template <class Float>
std::string Shortest(Float number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Fixed notation writes out all the zeros of very large and very small numbers, but even a
    // double stays under 350 characters.
    char buffer[400];
    // Adding 0 turns -0 into 0, so no minus sign appears.
    return {buffer, std::to_chars(buffer, std::end(buffer), number + Float{0}, std::chars_format::fixed).ptr};
}

NumberStyle ParseStyle(std::string_view style) {
    const auto precision = Strings::Parse<size_t>(style.substr(1));
    // For a letter without a usable number: "F" and "N" get two decimals, "D" one digit.
    const size_t decimals = precision.value_or(2);
    switch (std::toupper(static_cast<unsigned char>(style[0]))) {
        case 'D': return {.wholeDigits = precision.value_or(1)};
        case 'F': return {.minDecimals = decimals, .maxDecimals = decimals};
        case 'N': return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
        default: break;
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view fraction = style.substr(whole.size());
    const auto count = [](std::string_view text, char c) { return static_cast<size_t>(std::ranges::count(text, c)); };
    // In "#,##0.0#" the whole part has one '0' and a comma, so one digit and grouping; the
    // fraction gives at least one and at most two decimals.
    return {count(whole, '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'),
            count(whole, ',') > 0};
}

void Increment(std::string& digits) {
    const size_t last = digits.find_last_not_of('9');
    // "1299" becomes "1300". With nothing but nines, last is npos and last + 1 wraps to 0, so
    // "999" turns into "000" and then gets its leading 1.
    std::fill(digits.begin() + static_cast<int>(last + 1), digits.end(), '0');
    if (last == std::string::npos) {
        digits.insert(0, "1");
    } else {
        ++digits[last];
    }
}

// Works on the decimal digits, so that 2.675 rounds as it reads and 64-bit integers stay exact.
std::string Restyle(std::string_view number, const NumberStyle& style) {
    const bool negative = number.starts_with('-');
    if (negative) number.remove_prefix(1);
    const size_t point = std::min(number.find('.'), number.size());

    std::string digits = Strings::Replace(number, ".", "");
    // Keeps one digit more than wanted, which alone decides the rounding. 2.675 with two decimals:
    // "2675" ends in 5, so "267" goes up to "268", giving 2.68.
    digits.resize(point + style.maxDecimals + 1, '0');
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) Increment(digits);
    // Looked at after rounding, so that -0.04 with one decimal reads "0.0" without a minus.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    // Measured from the end because rounding up may add a digit: 9.99 with one decimal becomes
    // "100", hence "10" and "0".
    std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    std::string fraction = digits.substr(whole.size());
    while (fraction.size() > style.minDecimals && fraction.back() == '0') fraction.pop_back();
    if (whole.size() < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
    if (style.grouped) {
        // Goes from right to left so that a comma does not shift the places still to come:
        // "1234567", "1234,567", "1,234,567".
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArg> args) {
    const std::string_view head = place.substr(0, place.find(':'));
    // Without a colon the head is the whole place, and the limit makes the style empty instead of
    // starting past the end.
    const std::string_view style = place.substr(std::min(head.size() + 1, place.size()));
    const size_t comma = head.find(',');
    const auto index = Strings::Parse<size_t>(head.substr(0, comma));
    // No comma means width 0, but a width that does not parse fails the place. 16 bits also bound
    // the padding.
    const auto width = comma == std::string_view::npos ? int16_t{0} : Strings::Parse<int16_t>(head.substr(comma + 1));
    if (!index || !width || *index >= args.size()) return std::nullopt;

    const std::string text = args[*index].Text(style);
    // A text longer than the width is kept whole. A negative width puts the spaces after the text:
    // "ab" in {0,-5} gets three behind it.
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Strings::Length(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

FormatArg::FormatArg(float number) : _text(Shortest(number)), _isNumber(std::isfinite(number)) {}

FormatArg::FormatArg(double number) : _text(Shortest(number)), _isNumber(std::isfinite(number)) {}

std::string FormatArg::Text(std::string_view style) const {
    // Texts, NaN and infinities ignore the style.
    return _isNumber && !style.empty() ? Restyle(_text, ParseStyle(style)) : _text;
}

std::string FormatList(std::string_view text, std::span<const FormatArg> args) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // A doubled brace gives one, and its second half is skipped below. A single '}' outside a
        // place is copied as it is.
        const bool escapedBrace = (c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c;
        if (c != '{' || escapedBrace) {
            result += c;
            at += escapedBrace;
            continue;
        }
        const size_t end = text.find('}', at);
        const auto filled =
            end == std::string_view::npos ? std::nullopt : FillPlace(text.substr(at + 1, end - at - 1), args);
        if (!filled) throw std::invalid_argument(fmt::format("Cannot fill the text \"{}\"", text));
        // The filled text is not scanned again, so braces inside an argument stay as they are.
        result += *filled;
        at = end;
    }
    return result;
}
