/*
 * Keeps templates in a map, so Names comes out sorted rather than in the order of adding.
 */
#include "platform/scene/Templates.h"

#include <fmt/format.h>

namespace Platform {

void Templates::Add(std::string name, Template build) {
    // On a duplicate, emplace would silently keep the old template, so the name is tested first.
    if (Has(name)) throw std::logic_error(fmt::format("Two templates are named \"{}\"", name));
    _templates.emplace(std::move(name), std::move(build));
}

const Template& Templates::Get(std::string_view name) const {
    const auto found = _templates.find(name);
    if (found == _templates.end()) throw std::out_of_range(fmt::format("There is no template \"{}\"", name));
    return found->second;
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : _templates) names.push_back(name);
    return names;
}

}  // namespace Platform
