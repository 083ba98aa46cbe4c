#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "platform/scene/Node.h"

namespace Platform {

/// Every template and scene of the game, by name. A scene is a template whose root's children become the roots.
class Templates {
public:
    /// Throws when the name is taken.
    void Add(std::string name, Template build);

    /// A template whose root carries a `T`, named after the class unless `name` is given:
    /// `templates.Add<UIDialogWindow>(Lay)` with `void Lay(UIDialogWindow& window, Node& root)`.
    template <class T>
    void Add(void (*lay)(T&, Node&), std::string_view name = TypeName<T>()) {
        Add(std::string(name), [lay](Node& root) { lay(root.Add<T>(), root); });
    }

    bool Has(std::string_view name) const { return _templates.contains(name); }
    /// Throws when there is none.
    const Template& Get(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Template, std::less<>> _templates;
};

}  // namespace Platform
