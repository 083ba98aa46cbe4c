#pragma once

#include "model/json/JsonValue.h"

namespace Moravel::Models {

/// A slash path into a JSON document, such as "ships/3/hull". A segment is a member's exact name or an array index.
/// Nothing is normalised: "a//b" has an empty middle segment.
class DataPath {
public:
    DataPath() = default;
    /// An empty text has no segments.
    DataPath(std::string_view text);
    DataPath(const char* text) : DataPath(std::string_view(text)) {}
    DataPath(const std::string& text) : DataPath(std::string_view(text)) {}
    explicit DataPath(std::vector<std::string> segments) : _segments(std::move(segments)) {}

    const std::vector<std::string>& Segments() const { return _segments; }
    /// Empty when there is no segment.
    std::string First() const;
    DataPath SkipFirst() const;
    /// Whether every segment is empty.
    bool IsEmpty() const;
    std::string ToPath() const;

    friend DataPath operator+(DataPath left, const DataPath& right);

private:
    std::vector<std::string> _segments;
};

/// The node at the end of the route, or nothing when a step is missing. No segments give the document itself.
JsonView GetPath(JsonView document, const DataPath& route);

/// Writes at the route, padding an array with nulls up to the index. It never creates parents: when one is missing
/// it changes nothing and answers false, as it does for an index past an array's end and above 10,000.
bool SetField(JsonValue& document, const DataPath& route, JsonValue value);

}  // namespace Moravel::Models
