/*
 * Wraps a tree of the nlohmann library in two classes: JsonView points at a node it does not own,
 * and JsonValue inherits that pointer and also owns the root. Readers go through Node(), which
 * turns a missing node into a null, while changes go through MutableNode(), which creates the root
 * on demand. Those readers look at `_node` alone, so it has to match `_owned` whenever ownership
 * moves. Parsing checks the nesting first and reports the library's parse failures as JsonError.
 */
#include "model/json/JsonValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>

namespace Moravel::Models {
namespace {

using Tree = nlohmann::ordered_json;

// Arrays and objects count together: 64 open brackets pass, the 65th throws.
constexpr int MaxDepth = 64;

[[noreturn]] void ThrowExpected(std::string_view expected, const Tree& found) {
    throw JsonError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

// The library parses without recursion, but it copies, compares and prints with it.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character, so the inner quote of "a\"[" does not end the
            // string and its bracket is not counted.
            i += c == '\\' ? 1 : 0;
        } else if (c == ']' || c == '}') {
            // Stray closers can take this below zero; the parser then rejects the text.
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > MaxDepth) {
            throw JsonError("JSON is nested too deeply");
        }
    }
}

// Compares byte by byte. The unsigned parameters matter, because std::tolower is undefined for
// negative values.
bool SameIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

// Lets the readers work without a node: both an empty view and a JSON null end up here as a null,
// so they also compare equal.
const Tree& JsonView::Node() const {
    static const Tree null;
    return _node ? *_node : null;
}

bool JsonView::IsNull() const {
    return Node().is_null();
}
bool JsonView::IsBool() const {
    return Node().is_boolean();
}
bool JsonView::IsNumber() const {
    return Node().is_number();
}
// Goes by how the number is stored: 2.0 is a floating-point node, so it answers false.
bool JsonView::IsInteger() const {
    return Node().is_number_integer();
}
bool JsonView::IsString() const {
    return Node().is_string();
}
bool JsonView::IsArray() const {
    return Node().is_array();
}
bool JsonView::IsObject() const {
    return Node().is_object();
}

bool JsonView::AsBool() const {
    if (!IsBool()) ThrowExpected("a boolean", Node());
    return Node().get<bool>();
}

std::int64_t JsonView::AsInteger() const {
    if (!IsInteger()) ThrowExpected("a whole number", Node());
    // Non-negative literals are stored unsigned, so 9223372036854775808 passes the check above and
    // would come out negative below.
    if (Node().is_number_unsigned() && !std::in_range<std::int64_t>(Node().get<std::uint64_t>())) {
        throw JsonError("number out of range");
    }
    return Node().get<std::int64_t>();
}

double JsonView::AsNumber() const {
    if (!IsNumber()) ThrowExpected("a number", Node());
    return Node().get<double>();
}

// The reference points into the tree and lasts no longer than the node.
const std::string& JsonView::AsString() const {
    if (!IsString()) ThrowExpected("a text", Node());
    return Node().get_ref<const std::string&>();
}

std::size_t JsonView::Size() const {
    // The library itself would report 1 for a plain value such as a number.
    return Node().is_structured() ? Node().size() : 0;
}

JsonView JsonView::At(std::size_t index) const {
    return IsArray() && index < Size() ? JsonView(&Node()[index]) : JsonView();
}

JsonView JsonView::Find(std::string_view key) const {
    if (!IsObject()) return {};
    for (const auto& [name, value] : Node().get_ref<const Tree::object_t&>()) {
        if (name == key) return JsonView(&value);
    }
    return {};
}

// An exact match wins wherever it stands: in {"Type": 1, "type": 2} the key "type" finds 2.
// Otherwise the first match in document order is taken.
JsonView JsonView::FindIgnoringCase(std::string_view key) const {
    if (const JsonView exact = Find(key); exact || !IsObject()) return exact;
    for (const auto& [name, value] : Node().get_ref<const Tree::object_t&>()) {
        if (SameIgnoringCase(name, key)) return JsonView(&value);
    }
    return {};
}

std::vector<JsonView> JsonView::Elements() const {
    std::vector<JsonView> elements;
    if (!IsArray()) return elements;
    elements.reserve(Size());
    for (const Tree& element : Node()) elements.emplace_back(&element);
    return elements;
}

// The names are views into the tree too, so they dangle along with the nodes.
std::vector<std::pair<std::string_view, JsonView>> JsonView::Members() const {
    std::vector<std::pair<std::string_view, JsonView>> members;
    if (!IsObject()) return members;
    members.reserve(Size());
    for (const auto& [name, value] : Node().get_ref<const Tree::object_t&>()) members.emplace_back(name, &value);
    return members;
}

std::string JsonView::Dump(int indent) const {
    // Invalid UTF-8 is replaced, where the library's default would throw.
    return Node().dump(indent, ' ', false, Tree::error_handler_t::replace);
}

bool operator==(const JsonView& left, const JsonView& right) {
    return left.Node() == right.Node();
}

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : JsonValue(Tree(value)) {}
JsonValue::JsonValue(int value) : JsonValue(Tree(value)) {}
JsonValue::JsonValue(std::int64_t value) : JsonValue(Tree(value)) {}
JsonValue::JsonValue(double value) : JsonValue(Tree(value)) {}
JsonValue::JsonValue(const char* value) : JsonValue(Tree(value)) {}
JsonValue::JsonValue(std::string value) : JsonValue(Tree(std::move(value))) {}

JsonValue::JsonValue(JsonView source) {
    // A deep copy. An empty source leaves this value without a node, so it still tests false,
    // unlike a JSON null.
    if (source) MutableNode() = source.Node();
}

JsonValue::JsonValue(Tree&& node) : _owned(std::make_unique<Tree>(std::move(node))) {
    // Set in the body because the base is initialised before `_owned`.
    _node = _owned.get();
}

JsonValue::JsonValue(const JsonValue& other) : JsonValue(JsonView(other)) {}

JsonValue::JsonValue(JsonValue&& other) noexcept : _owned(std::move(other._owned)) {
    // Clearing the source's pointer leaves it a usable null. The tree keeps its address, so views
    // into it survive the move.
    _node = std::exchange(other._node, nullptr);
}

// Taking the argument by value serves copy and move alike, and makes self-assignment harmless.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    std::swap(_owned, other._owned);
    std::swap(_node, other._node);
    return *this;
}

JsonValue::~JsonValue() = default;

JsonValue JsonValue::Object() {
    return JsonValue(Tree::object());
}
JsonValue JsonValue::Array() {
    return JsonValue(Tree::array());
}

JsonValue JsonValue::Parse(std::string_view text) {
    CheckDepth(text);
    try {
        return JsonValue(Tree::parse(text));
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own message quotes the text, which could hold a token.
        throw JsonError(fmt::format("malformed JSON at byte {}", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        // Raised for a literal too large for a double, such as 1e999.
        throw JsonError("number out of range");
    }
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    if (!IsNull() && !IsObject()) ThrowExpected("an object", Node());
    // An existing key keeps its place in the order. A value without a node is stored as a JSON
    // null.
    MutableNode()[std::string(key)] = std::move(value.MutableNode());
    return *this;
}

JsonValue& JsonValue::Add(JsonValue value) {
    if (!IsNull() && !IsArray()) ThrowExpected("an array", Node());
    MutableNode().push_back(std::move(value.MutableNode()));
    return *this;
}

void JsonValue::Remove(std::string_view key) {
    // The library's erase throws on anything but an object; a missing key changes nothing.
    if (IsObject()) MutableNode().erase(std::string(key));
}

Tree& JsonValue::MutableNode() {
    if (!_owned) {
        _owned = std::make_unique<Tree>();
        _node = _owned.get();
    }
    return *_owned;
}

}  // namespace Moravel::Models
