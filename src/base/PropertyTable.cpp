/*
 * Edits, compares and prints named values held in a map sorted by key, so the order in which they
 * were set does not show in the text.
 */
#include "base/PropertyTable.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace {

struct ValueText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return fmt::format("{:?}", text); }
    std::string operator()(Vec3 point) const { return fmt::format("[{},{},{}]", point.x, point.y, point.z); }
    // Takes bool, int, float and byte; a byte comes out as a number, not a character.
    std::string operator()(auto scalar) const { return fmt::to_string(scalar); }
};

}  // namespace

void PropertyTable::Remove(std::string_view key) {
    if (const auto found = _entries.find(key); found != _entries.end()) _entries.erase(found);
}

void PropertyTable::Merge(const PropertyTable& other) {
    for (const auto& [key, value] : other) Set(key, value);
}

bool PropertyTable::Matches(const PropertyTable& filter) const {
    return std::ranges::all_of(filter, [this](const auto& wanted) {
        const auto found = _entries.find(wanted.first);
        // Variants are equal only when they hold the same type: an int 1 does not match a byte 1.
        return found != _entries.end() && found->second == wanted.second;
    });
}

std::string PropertyTable::ToString() const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : _entries) {
        entries.push_back(fmt::format("{:?}:{}", key, std::visit(ValueText{}, value)));
    }
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}
