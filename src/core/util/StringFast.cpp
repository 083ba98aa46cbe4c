/*
 * Builds text in one buffer that is kept between texts: appends pass through `MakeRoom`, which
 * grows it, and `Clear` empties it without giving up `_capacity`. `IsModified` remembers the last
 * value, so a caller can skip a rebuild.
 */
#include "core/util/StringFast.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quorvane {
namespace {

constexpr std::size_t RoomForNumber = 16;

}  // namespace

StringFast::StringFast(std::size_t capacity) : _capacity(capacity) {
    _text.reserve(capacity);
}

StringFast& StringFast::A(std::string_view text) {
    MakeRoom(text.size());
    _text += text;
    return *this;
}

StringFast& StringFast::A(int number) {
    MakeRoom(RoomForNumber);
    fmt::format_to(std::back_inserter(_text), "{}", number);
    return *this;
}

StringFast& StringFast::A(float number) {
    MakeRoom(RoomForNumber);
    fmt::format_to(std::back_inserter(_text), "{}", number);
    return *this;
}

StringFast& StringFast::A(TimeSpan span) {
    if (span.Days() > 0) A(span.Days()).A("d ");
    if (span.Hours() > 0) A(span.Hours()).A("h ");
    if (span.Minutes() > 0) A(span.Minutes()).A("m ");
    // Seconds are appended even at zero, so a span always gives some text: 1 day and 5 minutes
    // become "1d 5m 0s".
    return A(span.Seconds()).A("s");
}

StringFast& StringFast::Replace(std::string_view oldText, std::string_view newText) {
    if (oldText.empty()) return *this;
    // The search resumes after the inserted text, so replacing "a" with "aa" comes to an end.
    for (auto at = _text.find(oldText); at != std::string::npos; at = _text.find(oldText, at + newText.size())) {
        if (newText.size() > oldText.size()) MakeRoom(newText.size() - oldText.size());
        _text.replace(at, oldText.size(), newText);
    }
    return *this;
}

StringFast& StringFast::Clear() {
    _text.clear();
    return *this;
}

bool StringFast::IsModified(int value) {
    return std::exchange(_valueControlInt, value) != value;
}

void StringFast::MakeRoom(std::size_t extra) {
    if (_text.size() + extra <= _capacity) return;
    // At least doubling keeps reallocations rare: with 30 of 32 used, 16 more give max(48, 64) =
    // 64.
    _capacity = std::max(_capacity + extra, _capacity * 2);
    _text.reserve(_capacity);
}

}  // namespace Quorvane
