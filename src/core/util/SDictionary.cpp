/*
 * Writes pairs of texts as a run of XML elements and reads them back by cutting elements off the
 * front of a shrinking view. Escaped texts hold no `<`, so the first closing tag ends the element.
 */
#include "core/util/SDictionary.h"

namespace Quorvane::XmlItems {
namespace {

std::string Escape(std::string_view text) {
    // `&` goes first, or the `&` of a fresh `&lt;` would be escaped again.
    return Strings::Replace(Strings::Replace(text, "&", "&amp;"), "<", "&lt;");
}

std::string Unescape(std::string_view text) {
    // The reverse order: `&amp;lt;` must become `&lt;`, not `<`.
    return Strings::Replace(Strings::Replace(text, "&lt;", "<"), "&amp;", "&");
}

/// Cuts the element `name` off the front of `xml` and returns what it holds.
std::string_view TakeElement(std::string_view& xml, std::string_view name) {
    const std::string open = Format("<{0}>", name);
    const std::string close = Format("</{0}>", name);
    xml = Strings::Trim(xml);
    const size_t end = xml.find(close);
    if (!xml.starts_with(open) || end == std::string_view::npos) throw std::invalid_argument("Expected " + open);

    const std::string_view content = xml.substr(open.size(), end - open.size());
    xml.remove_prefix(end + close.size());
    return content;
}

}  // namespace

std::string Write(const Items& items) {
    std::string xml;
    for (const auto& [key, value] : items) {
        xml += Format("<item><key>{0}</key><value>{1}</value></item>", Escape(key), Escape(value));
    }
    return xml;
}

Items Read(std::string_view xml) {
    Items items;
    while (!Strings::Trim(xml).empty()) {
        std::string_view item = TakeElement(xml, "item");
        // Taken before the value in a statement of its own, since the evaluation order of
        // arguments is not fixed.
        std::string key = Unescape(TakeElement(item, "key"));
        items.emplace_back(std::move(key), Unescape(TakeElement(item, "value")));
    }
    return items;
}

}  // namespace Quorvane::XmlItems
