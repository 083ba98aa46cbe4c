#pragma once

#include <memory>

#include "battle_rules/contracts/Enums.h"
#include "core/resources/Assets.h"

namespace Quorvane {

class EffectsViewData;

std::shared_ptr<EffectsViewData> MakeBattleEffects();

/// The look of one kind of shot in flight.
ObjectTemplate BallViewTemplate(Contracts::CannonballType type);

/// The sinking of a ship, and the sparks that show the wind.
void RegisterEffectTemplates(Templates& templates);

}  // namespace Quorvane
