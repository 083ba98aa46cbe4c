#pragma once

#include <memory>

#include "battle_rules/contracts/Enums.h"
#include "core/resources/Assets.h"

namespace Quorvane {

class EffectsViewData;

std::shared_ptr<EffectsViewData> MakeBattleEffects();

/// The look of one kind of shot in flight.
ObjectTemplate BallViewTemplate(Contracts::CannonballType type);

/// The look of a map edge's marker: a square of that side, lying flat, which `MapEdgeView` stretches and stands up.
void AddMapEdgeFence(Node& root, float edgeSize);

/// The sinking of a ship, and the sparks that show the wind.
void RegisterEffectTemplates(Templates& templates);

}  // namespace Quorvane
