#pragma once

#include "battle_rules/contracts/BattleRequests.h"
#include "model/ModelFwd.h"

class Random;

namespace Moravel::Models {

/// Copies what a room needs out of the static data, for the game's offline battles and the room server's alike.
/// Leaves the wind settings empty. Throws std::out_of_range for an unknown map or mode.
::Contracts::BattleSettingsResponse MakeBattleSettings(const CommonData& common,
                                                       const ::Contracts::BattleSettingsRequest& request,
                                                       Random& random);

/// The ramming factor of each side of a hull: the static data's, or those that every battle takes when it has none.
::Contracts::Broadside RammingFactors(const CommonData& common);

/// How the bots are tuned for a player who has fought that many battles.
::Contracts::BattleBotSettings MakeBotSettings(const CommonData& common, int battleNumber);

}  // namespace Moravel::Models
