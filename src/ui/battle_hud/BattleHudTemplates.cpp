/*
 * Passes the registry on to the HUD's templates and then to the battle phases'.
 */
#include "ui/battle_hud/BattleHudTemplates.h"

#include "ui/battle_hud/HudTemplates.h"
#include "ui/battle_hud/PhaseScreens.h"

namespace Quorvane {

void RegisterBattleHudTemplates(Templates& templates) {
    RegisterHudTemplates(templates);
    RegisterBattlePhaseTemplates(templates);
}

}  // namespace Quorvane
