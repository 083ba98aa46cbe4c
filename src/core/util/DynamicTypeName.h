#pragma once

#include <string>
#include <typeinfo>

#include "platform/scene/Node.h"

namespace Quorvane {

/// The name of a class known only at run time, without namespaces or template arguments.
inline std::string SimpleTypeName(const std::type_info& type) {
    std::string name = Platform::ReadableName(type);
    name = name.substr(0, name.find('<'));
    return name.substr(name.find_last_of(':') + 1);
}

}  // namespace Quorvane
