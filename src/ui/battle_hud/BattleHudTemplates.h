/*
 * Declares the one call that registers the battle HUD's templates.
 */
#pragma once

#include "core/Game.h"

namespace Quorvane {

void RegisterBattleHudTemplates(Templates& templates);

}  // namespace Quorvane
