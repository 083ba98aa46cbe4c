#include "ui/battle_hud/UISkipDeath.h"

#include "core/App.h"
#include "ui/framework/UIManager.h"

namespace Quorvane {

void UISkipDeath::OnSpawn() {
    App::UIManager().Bind(skip, UIEnums::UISkipDeath_skip, [] {});
}

}  // namespace Quorvane
