#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The values in which the names of an `enum class` are looked for. Specialise it for one that reaches further.
template <class E>
struct EnumRange {
    static constexpr int Min = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
    static constexpr int Max = 255;
};

namespace Detail {

struct EnumEntry {
    int value;
    std::string_view name;
};

/// The compiler spells out the template's arguments here, and with them the names.
template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ParseEnumSignature(std::string_view signature, int firstValue);
std::string EnumName(std::span<const EnumEntry> entries, int value);
std::optional<int> ParseEnum(std::span<const EnumEntry> entries, std::string_view name);

template <class E>
std::span<const EnumEntry> EnumEntries() {
    using Range = EnumRange<E>;
    static const auto entries = []<int... I>(std::integer_sequence<int, I...>) {
        return ParseEnumSignature(Signature<static_cast<E>(Range::Min + I)...>(), Range::Min);
    }(std::make_integer_sequence<int, Range::Max - Range::Min + 1>{});
    return entries;
}

}  // namespace Detail

/// The enumerator's name as written in the source, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    return Detail::EnumName(Detail::EnumEntries<E>(), static_cast<int>(value));
}

/// The enumerator of that name, in any case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = Detail::ParseEnum(Detail::EnumEntries<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every named value, in rising order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : Detail::EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

/// The class's name without its namespace.
template <class T>
std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find("T = ") + 4;
    const std::string_view name = signature.substr(start, signature.find_first_of("<;]", start) - start);
    return name.substr(name.find_last_of(':') + 1);
}
