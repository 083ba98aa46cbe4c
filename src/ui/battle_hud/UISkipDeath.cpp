/*
 * Binds the skip button under its own id with an empty handler.
 */
#include "ui/battle_hud/UISkipDeath.h"

#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"

namespace Quorvane {

void UISkipDeath::OnSpawn() {
    UIServices::UIManager().Bind(skip, UIEnums::UISkipDeath_skip, [] {});
}

}  // namespace Quorvane
