/*
 * Declares the function that adds the battle's templates to `templates`.
 */
#pragma once

#include "core/Game.h"

namespace Quorvane {

void RegisterBattleTemplates(Templates& templates);

}  // namespace Quorvane
