/*
 * Reads and writes the plain values that records are built from, and derives JSON keys from C++
 * names. The number readers also take numbers held in strings; the narrower ones read through a
 * wider type and check the range before they cast. A value that does not fit ends in a JsonError,
 * which callers extend with the place where it happened.
 */
#include "model/json/JsonCodec.h"

#include "base/Log.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Moravel::Models::JsonCodec {
namespace {

// Errors are logged, and the value at fault could be a token: never quote it.
[[noreturn]] void ThrowExpected(std::string_view expected) {
    throw JsonError(fmt::format("expected {}", expected));
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12a", " 12" and an empty text all give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
T ParseText(JsonView json, std::string_view expected) {
    const std::optional<T> value = json.IsString() ? T::TryParse(json.AsString()) : std::nullopt;
    // Throws before the caller assigns, so the target keeps its former value.
    if (!value) ThrowExpected(expected);
    return *value;
}

bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c));
}

}  // namespace

void ReadPlain(JsonView json, bool& value, JsonProfile) {
    value = json.AsBool();
}

void ReadPlain(JsonView json, int& value, JsonProfile profile) {
    std::int64_t wide = 0;
    ReadPlain(json, wide, profile);
    // 3000000000 fits the 64-bit read and is refused here instead of wrapping to a negative
    // number.
    if (!std::in_range<int>(wide)) ThrowExpected("a 32-bit number");
    value = static_cast<int>(wide);
}

void ReadPlain(JsonView json, std::int64_t& value, JsonProfile profile) {
    // Integers and integer texts avoid the detour through a double, which would turn
    // "9007199254740993" into 9007199254740992.
    if (json.IsInteger()) {
        value = json.AsInteger();
    } else if (const auto whole = json.IsString() ? ParseNumber<std::int64_t>(json.AsString()) : std::nullopt) {
        value = *whole;
    } else {
        double number = 0;
        ReadPlain(json, number, profile);
        // Other forms, such as 2.0 or "1e3", arrive as a double. 2.7 is refused under the Defaults
        // profile and cut to 2 under the others. The limit of 2^63 keeps the cast below within its
        // defined range.
        const bool fractionRefused = profile == JsonProfile::Defaults && number != std::trunc(number);
        if (fractionRefused || std::abs(number) >= 0x1p63) ThrowExpected("a whole number");
        value = static_cast<std::int64_t>(number);
    }
}

void ReadPlain(JsonView json, float& value, JsonProfile profile) {
    double wide = 0;
    ReadPlain(json, wide, profile);
    if (std::abs(wide) > std::numeric_limits<float>::max()) ThrowExpected("a 32-bit number");
    value = static_cast<float>(wide);
}

void ReadPlain(JsonView json, double& value, JsonProfile) {
    const std::optional<double> number = json.IsString() ? ParseNumber<double>(json.AsString()) : json.AsNumber();
    // The finite check matters for texts, because from_chars also parses "inf" and "nan".
    if (!number || !std::isfinite(*number)) ThrowExpected("a number");
    value = *number;
}

void ReadPlain(JsonView json, std::string& value, JsonProfile) {
    // A number or a boolean is taken as its JSON text, so 42 gives "42".
    value = json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

void ReadPlain(JsonView json, DateTime& value, JsonProfile) {
    value = ParseText<DateTime>(json, "a date");
}
void ReadPlain(JsonView json, TimeSpan& value, JsonProfile) {
    value = ParseText<TimeSpan>(json, "a time span");
}
void ReadPlain(JsonView json, Guid& value, JsonProfile) {
    value = ParseText<Guid>(json, "a GUID");
}
void ReadPlain(JsonView json, JsonValue& value, JsonProfile) {
    value = JsonValue(json);
}

// Through its shortest text, or 0.1f would be written as 0.10000000149011612.
JsonValue WritePlain(float value) {
    return ParseNumber<double>(fmt::to_string(value)).value_or(0);
}
JsonValue WritePlain(const DateTime& value) {
    return value.ToString();
}
JsonValue WritePlain(const TimeSpan& value) {
    return value.ToString();
}
JsonValue WritePlain(const Guid& value) {
    return value.ToString();
}

std::string CamelCase(std::string_view name) {
    std::string key(name);
    for (std::size_t i = 0; i < name.size() && IsUpper(name[i]); ++i) {
        // A capital followed by a small letter begins the next word and is kept. In "IAPKey" the
        // I, A and P are lowered, and the loop stops at K because e follows. The first letter is
        // exempt, or "Max" would stay as it is.
        const bool startsNextWord =
            i > 0 && i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
        if (startsNextWord) break;
        key[i] = static_cast<char>(std::tolower(name[i]));
    }
    return key;
}

std::vector<std::string> SplitKeys(std::string_view names) {
    constexpr std::string_view separators = ", ";
    std::vector<std::string> keys;
    for (std::size_t start = names.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = names.find_first_of(separators, start);
        // For the last name `end` is npos: substr then takes the rest, and the search below finds
        // nothing and ends the loop.
        const std::string_view name = names.substr(start, end - start);
        // A leading '=' keeps the name's case: "=ID" gives "ID", while "ID" gives "id".
        keys.push_back(name.starts_with('=') ? std::string(name.substr(1)) : CamelCase(name));
        start = names.find_first_not_of(separators, end);
    }
    return keys;
}

std::string KeyFromSignature(std::string_view signature) {
    // Takes what lies between the last ':' and the last ']', so the member's qualified name must
    // be the last thing inside the brackets.
    const std::size_t start = signature.rfind(':') + 1;
    return CamelCase(signature.substr(start, signature.rfind(']') - start));
}

void ExpectObject(JsonView json) {
    if (!json.IsObject()) ThrowExpected("an object");
}

void ExpectArray(JsonView json) {
    if (!json.IsArray()) ThrowExpected("an array");
}

void Rethrow(std::string_view place, const JsonError& error) {
    // Each level puts its own place in front while the error travels outwards, which builds a path
    // such as "hull: levels: 2: health: expected a number".
    throw JsonError(fmt::format("{}: {}", place, error.what()));
}

void LogFailure(const JsonError& error) {
    Log::Error("Cannot read JSON: {}", error.what());
}

}  // namespace Moravel::Models::JsonCodec
