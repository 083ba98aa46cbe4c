/*
 * Tests numeric goals: a static trigger compares the number at Reference itself, a dynamic one its
 * growth since a start saved at Path.
 */
#include "model/rules/Trigger.h"

#include "model/PlayerData.h"

namespace Moravel::Models {

bool StaticTrigger::Check(PlayerData& player) const {
    const auto current = player.Read<std::optional<int>>(Reference);
    return current && *current >= Value;
}

bool DynamicTrigger::Check(PlayerData& player) const {
    return GetCurrent(player) >= Value;
}

void DynamicTrigger::Initialize(PlayerData& player, TriggerState& state) const {
    state.Value = player.Read<int>(Reference);
    player.Update(Path, state);
}

int DynamicTrigger::GetCurrent(PlayerData& player) const {
    auto start = player.Read<std::optional<TriggerState>>(Path);
    // Without a saved start, the present number becomes the start: 120 now counts as 0, and 150
    // later counts as 30.
    if (!start) Initialize(player, start.emplace());
    return player.Read<int>(Reference) - start->Value;
}

}  // namespace Moravel::Models
