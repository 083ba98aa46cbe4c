/*
 * Tells the template registry how to build the workshop's windows and widgets.
 */
#include "ui/workshop/WorkshopTemplates.h"

#include "ui/workshop/CompassAnimScript.h"
#include "ui/workshop/UICannonsUpgrade.h"
#include "ui/workshop/UICustomization.h"
#include "ui/workshop/UIShipPartUpgrade.h"
#include "ui/workshop/UIWorkshop.h"
#include "ui/workshop/UIWorkshopShop.h"
#include "ui/workshop/UpgradeRestrictionPopup.h"

namespace Quorvane {

// Lay is an overload set, and the type given to Add decides which one is taken. A new widget needs
// its own Lay overload as well as an entry here.
void RegisterWorkshopTemplates(Templates& templates) {
    templates.Add<UIWorkshop>(Lay);
    templates.Add<UIWorkshopShop>(Lay);
    templates.Add<UIWorkshopShopSlot>(Lay);
    templates.Add<UpgradeRestrictionPopup>(Lay);
    templates.Add<UICustomizationItem>(Lay);
    templates.Add<UIShipPartUpgrade>(Lay);
    templates.Add<CompassAnimScript>(Lay);
    templates.Add<UIWorkshopModeToggleGroup>(Lay);
    templates.Add<UIUpgradeCannonPanel>(Lay);
    templates.Add<UIBuyPremiumCannonPanel>(Lay);
}

}  // namespace Quorvane
