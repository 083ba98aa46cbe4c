/*
 * Fills one registry with the templates of the whole UI by passing it to each area's own
 * registration function, so a new area also needs its include and its call added here.
 */
#include "ui/UITemplates.h"

#include "ui/battle_hud/BattleHudTemplates.h"
#include "ui/framework/FrameworkTemplates.h"
#include "ui/port/PortTemplates.h"
#include "ui/shipyard/ShipyardTemplates.h"
#include "ui/shop/ShopTemplates.h"
#include "ui/tutorial/TutorialUITemplates.h"
#include "ui/workshop/WorkshopTemplates.h"

namespace Quorvane {

void RegisterUITemplates(Templates& templates) {
    RegisterFrameworkTemplates(templates);
    RegisterBattleHudTemplates(templates);
    RegisterPortTemplates(templates);
    RegisterShipyardTemplates(templates);
    RegisterWorkshopTemplates(templates);
    RegisterShopTemplates(templates);
    RegisterTutorialUITemplates(templates);
}

}  // namespace Quorvane
