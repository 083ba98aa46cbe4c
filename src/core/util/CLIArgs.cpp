/*
 * Stores named arguments in one shared instance, adding a name when first asked for.
 */
#include "core/util/CLIArgs.h"

#include "base/Strings.h"

namespace Quorvane {

void CLIArgs::Arg::Set(std::string_view text) {
    IsEmpty = false;
    Str = text;
    Int = Strings::Parse<int>(text).value_or(Int);
    Float = Strings::Parse<float>(text).value_or(Float);
    Bool = Strings::EqualsIgnoreCase(text, "true") || Int != 0 || Float != 0;
}

std::vector<CLIArgs::Arg>& CLIArgs::GetList(std::string_view name) {
    // A new list starts with one default `Arg`, so `front` and `back` have an element to return.
    return Inst()._listMap.try_emplace(std::string(name), 1).first->second;
}

CLIArgs& CLIArgs::Inst() {
    static CLIArgs instance;
    return instance;
}

}  // namespace Quorvane
