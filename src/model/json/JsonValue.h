#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Moravel::Models {

/// Malformed JSON text, or a JSON value that does not fit the type it is read as.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only look at one node of a JSON tree, or at nothing. It dangles once the tree changes or dies.
/// Looking up a child never throws, so lookups can be chained; the `As` accessors throw JsonError on another kind.
class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const nlohmann::ordered_json* node) : _node(node) {}

    /// Whether there is a node at all. A JSON null is a node.
    explicit operator bool() const { return _node != nullptr; }

    /// True for a JSON null and for no node.
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;

    /// The number of elements or members; 0 for a plain value.
    std::size_t Size() const;
    JsonView At(std::size_t index) const;
    JsonView Find(std::string_view key) const;
    JsonView FindIgnoringCase(std::string_view key) const;
    std::vector<JsonView> Elements() const;
    /// The members of an object, in document order.
    std::vector<std::pair<std::string_view, JsonView>> Members() const;

    /// Compact text, or indented by that many blanks a level.
    std::string Dump(int indent = -1) const;
    /// The node itself, for the few files that include the JSON library.
    const nlohmann::ordered_json& Node() const;

    /// Deep equality; the order of an object's members counts.
    friend bool operator==(const JsonView& left, const JsonView& right);

protected:
    const nlohmann::ordered_json* _node = nullptr;
};

/// A JSON tree that owns its nodes and keeps the order of members. Default-constructed it is null.
/// It keeps the JSON library, which is slow to compile, out of everything but this folder.
class JsonValue : public JsonView {
public:
    JsonValue();
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(std::int64_t value);
    JsonValue(double value);
    JsonValue(const char* value);
    JsonValue(std::string value);
    explicit JsonValue(JsonView source);
    explicit JsonValue(nlohmann::ordered_json&& node);

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    static JsonValue Object();
    static JsonValue Array();
    /// Throws JsonError for malformed text, and for nesting deep enough to endanger the stack.
    static JsonValue Parse(std::string_view text);

    /// Adds or replaces a member. A null becomes an object first.
    JsonValue& Set(std::string_view key, JsonValue value);
    /// Appends an element. A null becomes an array first.
    JsonValue& Add(JsonValue value);
    void Remove(std::string_view key);

    nlohmann::ordered_json& MutableNode();

private:
    std::unique_ptr<nlohmann::ordered_json> _owned;
};

}  // namespace Moravel::Models
