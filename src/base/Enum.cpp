/*
 * Gets the names of enumerators out of a signature in which the compiler has spelled out
 * consecutive values, then looks them up by scanning the list. The names are views into that
 * signature, so it must outlive the entries.
 */
#include "base/Enum.h"

#include "base/Strings.h"

namespace Detail {

// The signature ends in "Values = <Team::TeamA, Team::TeamB, (Team)2, ...>]".
std::vector<EnumEntry> ParseEnumSignature(std::string_view signature, int firstValue) {
    std::vector<EnumEntry> entries;
    size_t start = signature.find("= ") + 3;
    for (int value = firstValue; start < signature.size(); ++value) {
        const size_t end = signature.find_first_of(",>}", start);
        const std::string_view item = signature.substr(start, end - start);
        const size_t separator = item.find_last_of(":) ");
        // "Team::TeamB" splits at its last ':' and gives "TeamB". "(Team)2" splits at ')', has no
        // name and is left out, but the loop still counts its value.
        if (separator == std::string_view::npos || item[separator] != ')') {
            entries.push_back({value, item.substr(separator + 1)});
        }
        if (signature[end] != ',') break;
        start = end + 2;
    }
    return entries;
}

std::string EnumName(std::span<const EnumEntry> entries, int value) {
    for (const auto& entry : entries) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(value);
}

std::optional<int> ParseEnum(std::span<const EnumEntry> entries, std::string_view name) {
    for (const auto& entry : entries) {
        if (Strings::EqualsIgnoreCase(entry.name, name)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Detail
