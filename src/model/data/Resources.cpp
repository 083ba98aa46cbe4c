#include "model/data/Resources.h"

#include "model/PlayerData.h"

namespace Moravel::Models {

// Nothing refills a resource over time yet: it holds what is stored, or its default until something is.
int RecoveryResource::GetValue(const PlayerData& player) const {
    const auto stored = player.Find(Path);
    return stored.IsNull() ? Default : static_cast<int>(stored.AsInteger());
}

}  // namespace Moravel::Models
