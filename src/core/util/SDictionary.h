#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/Strings.h"

namespace Quorvane {

/// The XML form of a map: `<item><key>..</key><value>..</value></item>` for each entry.
namespace XmlItems {

using Items = std::vector<std::pair<std::string, std::string>>;

std::string Write(const Items& items);
/// Throws `std::invalid_argument` for any other shape.
Items Read(std::string_view xml);

}  // namespace XmlItems

/// A map of texts or numbers that writes itself as XML and reads the same shape back.
template <class TKey, class TValue>
class SDictionary : public std::map<TKey, TValue> {
public:
    using std::map<TKey, TValue>::map;

    std::string WriteXml() const {
        XmlItems::Items items;
        for (const auto& [key, value] : *this) items.emplace_back(ToText(key), ToText(value));
        return XmlItems::Write(items);
    }

    void ReadXml(std::string_view xml) {
        for (const auto& [key, value] : XmlItems::Read(xml))
            this->emplace(FromText<TKey>(key), FromText<TValue>(value));
    }

private:
    template <class T>
    static T FromText(const std::string& text) {
        if constexpr (std::is_arithmetic_v<T>) {
            return Strings::Parse<T>(text).value();
        } else {
            return text;
        }
    }
};

}  // namespace Quorvane
