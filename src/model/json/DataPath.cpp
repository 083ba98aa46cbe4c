#include "model/json/DataPath.h"

#include "base/Log.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

namespace Moravel::Models {
namespace {

// The longest arrays of a player document (a ship's skins, the unpaid results) hold a few dozen entries. A write may
// pad an array with nulls up to its index, so an index from outside could otherwise grow one by billions of entries.
constexpr std::size_t MaxNewIndex = 10'000;

/// A decimal index; blanks around it and a plus sign are allowed.
std::optional<std::size_t> ParseIndex(std::string_view key) {
    while (key.starts_with(' ')) key.remove_prefix(1);
    while (key.ends_with(' ')) key.remove_suffix(1);
    if (key.starts_with('+')) key.remove_prefix(1);
    int index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size() || index < 0) return std::nullopt;
    return index;
}

JsonView Walk(JsonView node, std::span<const std::string> keys) {
    for (const std::string& key : keys) {
        const std::optional<std::size_t> index = node.IsArray() ? ParseIndex(key) : std::nullopt;
        node = index ? node.At(*index) : node.Find(key);
    }
    return node;
}

}  // namespace

DataPath::DataPath(std::string_view text) {
    if (text.empty()) return;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/')) {
        _segments.emplace_back(text.substr(0, slash));
        text.remove_prefix(slash + 1);
    }
    _segments.emplace_back(text);
}

std::string DataPath::First() const {
    return _segments.empty() ? std::string() : _segments.front();
}

DataPath DataPath::SkipFirst() const {
    return _segments.empty() ? DataPath() : DataPath(std::vector(_segments.begin() + 1, _segments.end()));
}

bool DataPath::IsEmpty() const {
    return std::ranges::all_of(_segments, &std::string::empty);
}

std::string DataPath::ToPath() const {
    return fmt::to_string(fmt::join(_segments, "/"));
}

DataPath operator+(DataPath left, const DataPath& right) {
    left._segments.insert(left._segments.end(), right._segments.begin(), right._segments.end());
    return left;
}

JsonView GetPath(JsonView document, const DataPath& route) {
    return Walk(document, route.Segments());
}

bool SetField(JsonValue& document, const DataPath& route, JsonValue value) {
    const std::span keys = route.Segments();
    if (keys.empty()) return false;
    const JsonView found = Walk(document, keys.first(keys.size() - 1));
    if (!found.IsObject() && !found.IsArray()) return false;

    auto& parent = const_cast<nlohmann::ordered_json&>(found.Node());  // It belongs to `document`, which is ours.
    if (parent.is_object()) {
        parent[keys.back()] = std::move(value.MutableNode());
        return true;
    }
    const std::optional<std::size_t> index = ParseIndex(keys.back());
    if (!index) return false;
    if (*index >= parent.size() && *index > MaxNewIndex) {
        Log::Warning("DataPath: refused the index {} of {}, beyond the end and above {}", *index, route.ToPath(),
                     MaxNewIndex);
        return false;
    }
    parent[*index] = std::move(value.MutableNode());
    return true;
}

}  // namespace Moravel::Models
