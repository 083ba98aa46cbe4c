/*
 * Names a piece of work after its most derived class.
 */
#include "core/commands/CommandResult.h"

#include "core/util/DynamicTypeName.h"

namespace Quorvane {

std::string CommandResult::CommandName() const {
    return SimpleTypeName(typeid(*this));
}

}  // namespace Quorvane
