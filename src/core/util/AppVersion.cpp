/*
 * Converts a version between its dotted text and its three numbers.
 */
#include "core/util/AppVersion.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace Quorvane {

AppVersion AppVersion::FromString(std::string_view text) {
    const auto parts = Strings::Split(text, '.');
    if (parts.size() < 3) return {};
    const auto number = [&](size_t index) { return Strings::Parse<int>(parts[index]).value_or(0); };
    return {number(0), number(1), number(2)};
}

std::string AppVersion::ToString() const {
    return Format("{0}.{1}.{2}", major, minor, revnum);
}

}  // namespace Quorvane
