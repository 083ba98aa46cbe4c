#pragma once

#include "model/json/JsonValue.h"

namespace Moravel::Models {

/// A JSON tree as nested `object`, `array`, `text` and `value` elements, each with a `key` attribute.
std::string ToXml(JsonView json);

/// Reads what ToXml writes, and no other XML. Throws JsonError.
JsonValue FromXml(std::string_view xml);

}  // namespace Moravel::Models
