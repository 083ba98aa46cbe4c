#pragma once

#include <string>
#include <string_view>

#include "base/Enum.h"
#include "core/components/BaseObj.h"

namespace Quorvane {

/// A class derived from `BaseObj`, as a value, so that the registry and the pools need not be templates.
struct ObjectKind {
    std::string_view name;
    BaseObj* (*find)(const Node& node);
    /// Null for a class that only a template can make.
    BaseObj* (*add)(Node& node);

    template <std::derived_from<BaseObj> T>
    static ObjectKind Of() {
        ObjectKind kind{TypeName<T>(), [](const Node& node) -> BaseObj* { return node.Get<T>(); }, nullptr};
        if constexpr (std::is_default_constructible_v<T>) {
            kind.add = [](Node& node) -> BaseObj* { return &node.Add<T>(); };
        }
        return kind;
    }

    /// An empty name stands for the class's.
    std::string Resolve(std::string_view objectName) const {
        return std::string(objectName.empty() ? name : objectName);
    }
};

}  // namespace Quorvane
