#include "model/data/Resources.h"

namespace Moravel::Models {

int RecoveryResource::GetValue(const PlayerData&) const {
    throw std::logic_error("The recovery of \"" + Path + "\" is not implemented");
}

}  // namespace Moravel::Models
