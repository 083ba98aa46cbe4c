#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Math.h"

/// A value whose type only its writer and its reader agree on. Enums go in as `int`; a byte stays a byte, apart from
/// the `int` of the same value.
using PropertyValue = std::variant<std::monostate, bool, int, float, std::string, Vec3, std::uint8_t>;
using PropertyList = std::vector<PropertyValue>;

/// Empty when the value is of another type.
template <class T>
std::optional<T> ValueAs(const PropertyValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? std::optional(*held) : std::nullopt;
}

/// Empty when the list is shorter, or holds another type there.
template <class T>
std::optional<T> ValueAt(const PropertyList& list, std::size_t index) {
    return index < list.size() ? ValueAs<T>(list[index]) : std::nullopt;
}

/// Named values, such as the properties of a room or of a player in it.
class PropertyTable {
public:
    using Entries = std::map<std::string, PropertyValue, std::less<>>;

    PropertyTable() = default;
    PropertyTable(std::initializer_list<Entries::value_type> entries) : _entries(entries) {}

    /// Empty when the key is missing or holds another type.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto found = _entries.find(key);
        return found == _entries.end() ? std::nullopt : ValueAs<T>(found->second);
    }

    bool Contains(std::string_view key) const { return _entries.contains(key); }
    void Set(std::string key, PropertyValue value) { _entries.insert_or_assign(std::move(key), std::move(value)); }
    void Remove(std::string_view key);
    /// Sets every entry of `other`.
    void Merge(const PropertyTable& other);
    /// Whether every entry of `filter` is here with an equal value.
    bool Matches(const PropertyTable& filter) const;
    /// JSON, for the log.
    std::string ToString() const;

    std::size_t Size() const { return _entries.size(); }
    Entries::const_iterator begin() const { return _entries.begin(); }
    Entries::const_iterator end() const { return _entries.end(); }
    bool operator==(const PropertyTable&) const = default;

private:
    Entries _entries;
};
