/*
 * Registers the layouts from which the shipyard's screens, slots and figure panels are made. Where
 * an entry passes plain `Lay`, the class in the angle brackets selects the overload.
 */
#include "ui/shipyard/ShipyardTemplates.h"

#include "ui/shipyard/NewShipYardSlot.h"
#include "ui/shipyard/NewShipyardLvlUp.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/ShipInYard.h"
#include "ui/shipyard/UIMoneyNewShipyard.h"
#include "ui/shipyard/UIShipStats.h"
#include "ui/shipyard/UIShipStatsShipView.h"
#include "ui/shipyard/UIShipViewFromShipYard.h"
#include "ui/shipyard/UIShipYardHeader.h"
#include "ui/shipyard/UIShipYardStats.h"
#include "ui/shipyard/UITreeShipyard.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"
#include "ui/shipyard/UITreeShipyardStats.h"

namespace Quorvane {

void RegisterShipyardTemplates(Templates& templates) {
    templates.Add<UITreeShipyardShipSlot>(Lay);
    templates.Add<UITreeChooseShipSlot>(Lay);
    templates.Add<NewUIShipYard>(Lay);
    templates.Add<NewShipYardSlot>(Lay);
    templates.Add<ShipInYard>(Lay);
    templates.Add<UIShipStats>(Lay);
    templates.Add<UIShipStatsShipView>(Lay);
    templates.Add<UIShipViewFromShipYard>(Lay);
    templates.Add<UIShipYardStats>(Lay);
    templates.Add<UIShipYardHeader>(Lay);
    templates.Add<UITreeShipyard>(Lay);
    templates.Add<UITreeShipyardColumn>(Lay);
    templates.Add<UITreeShipyardCategoryLinkSlot>(Lay);
    // The two plain columns are added under a name, without a class, and so need layout functions
    // with names of their own.
    templates.Add("UITreeShipyardTypesColumn", LayTypesColumn);
    templates.Add("UITreeShipyardEmptyColumn", LayEmptyColumn);
    templates.Add<UITreeShipyardStats>(Lay);
    // A second layout for a class that is registered just above, told apart by the explicit name.
    // It gives the figures without the preview button.
    templates.Add<UITreeShipyardStats>(LayForView, "UITreeShipyardStatsViewVariant");
}

}  // namespace Quorvane
