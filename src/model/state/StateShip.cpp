/*
 * Works out a part's level from a stored level and an end time, judged against the player's clock,
 * so nothing has to run when an upgrade finishes.
 */
#include "model/state/StateShip.h"

#include "model/PlayerData.h"
#include "model/data/MoravelData.h"

#include <algorithm>

namespace Moravel::Models {

bool PartLevelState::IsUpgrading(const PlayerData& player) const {
    return Time && *Time > player.Now();
}

int PartLevelState::GetLevel(const PlayerData& player) const {
    // Level was raised in advance: once an upgrade from 2 to 3 starts, Level is 3 and this gives 2
    // until Time passes.
    return IsUpgrading(player) ? Level - 1 : Level;
}

void PartLevelState::Upgrade(const PlayerData& player, const PartLevelData& nextLevel) {
    ++Level;
    Time = player.Now().AddSeconds(nextLevel.Upgradetime);
}

double PartLevelState::GetRatio(const PlayerData& player, const PartLevelData& nextLevel) const {
    return nextLevel.Upgradetime / (Time.value() - player.Now()).TotalSeconds();
}

bool MountState::Has(std::string_view calibre) const {
    return std::ranges::find(Available, calibre) != Available.end();
}

}  // namespace Moravel::Models
