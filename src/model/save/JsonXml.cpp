/*
 * Turns a JSON tree into nested XML elements and back. Element writes recursively and names each
 * tag after the kind of value, while Reader walks the text from front to back, searching for the
 * exact markers that Element writes. The two must therefore change together, down to the spacing
 * and quotes around `key`.
 */
#include "model/save/JsonXml.h"

#include "base/Strings.h"

#include <fmt/format.h>

#include <ranges>

namespace Moravel::Models {
namespace {

// Bounds the recursion of ReadElement. The root has depth 0, so elements at depth 64 are still
// read and one at 65 throws.
constexpr int MaxDepth = 64;

// The ampersand must be escaped first and restored last.
constexpr std::pair<std::string_view, std::string_view> Entities[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};

std::string Escape(std::string text) {
    for (const auto& [character, entity] : Entities) text = Strings::Replace(text, character, entity);
    return text;
}

std::string Unescape(std::string text) {
    // For the text "&lt;" the escaped form is "&amp;lt;". Restoring the ampersand last gives
    // "&lt;" back; restoring it first would go on to turn that into "<".
    for (const auto& [character, entity] : std::views::reverse(Entities))
        text = Strings::Replace(text, entity, character);
    return text;
}

std::string Element(std::string_view key, JsonView json) {
    std::string content;
    for (const auto& [name, member] : json.Members()) content += Element(name, member);
    for (const JsonView element : json.Elements()) content += Element("", element);

    const std::string_view tag = json.IsObject()   ? "object"
                                 : json.IsArray()  ? "array"
                                 : json.IsString() ? "text"
                                                   : "value";
    if (tag == "text") content = Escape(json.AsString());
    // Numbers, booleans and null are written as JSON text, which has no character that needs
    // escaping.
    if (tag == "value") content = json.Dump();
    return fmt::format("<{0} key=\"{1}\">{2}</{0}>\n", tag, Escape(std::string(key)), content);
}

class Reader {
public:
    explicit Reader(std::string_view xml) : _rest(xml) {}

    /// The next element's key and value.
    std::pair<std::string, JsonValue> ReadElement(int depth) {
        if (depth > MaxDepth) throw JsonError("XML is nested too deeply");
        TakeThrough("<");
        const std::string tag = TakeThrough(" key=\"");
        std::string key = Unescape(TakeThrough("\">"));
        const std::string end = "</" + tag + ">";

        // Escaped text holds no "<", so the first closing tag found is this element's own.
        if (tag == "text") return {std::move(key), Unescape(TakeThrough(end))};
        if (tag == "value") return {std::move(key), JsonValue::Parse(TakeThrough(end))};
        if (tag != "object" && tag != "array") throw JsonError("unknown XML element");

        JsonValue container = tag == "object" ? JsonValue::Object() : JsonValue::Array();
        // The trimmed text serves only this test, to look past the line break after a child;
        // TakeThrough skips the break itself. If the closing tag never comes, the next ReadElement
        // throws instead of looping on.
        while (!Strings::Trim(_rest).starts_with(end)) {
            auto [name, child] = ReadElement(depth + 1);
            // Elements of an array are written with an empty key, which is dropped here.
            container.IsObject() ? container.Set(name, std::move(child)) : container.Add(std::move(child));
        }
        TakeThrough(end);
        return {std::move(key), std::move(container)};
    }

private:
    /// Moves past the marker, and answers what came before it.
    std::string TakeThrough(std::string_view marker) {
        const std::size_t position = _rest.find(marker);
        if (position == std::string_view::npos) throw JsonError("malformed XML");
        const std::string_view before = _rest.substr(0, position);
        _rest.remove_prefix(position + marker.size());
        return std::string(before);
    }

    // What is still unread. It is a view, so the text given to the constructor must outlive the
    // Reader.
    std::string_view _rest;
};

}  // namespace

std::string ToXml(JsonView json) {
    return Element("", json);
}

// Reads one root element and ignores what follows it, such as the final line break.
JsonValue FromXml(std::string_view xml) {
    return Reader(xml).ReadElement(0).second;
}

}  // namespace Moravel::Models
