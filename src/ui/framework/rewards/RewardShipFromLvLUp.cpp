/*
 * Fills a ship card's flag, name, background and picture from the view data of one ship id,
 * through references the layout must already have set.
 */
#include "ui/framework/rewards/RewardShipFromLvLUp.h"

#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

void RewardShipFromLvLUp::Init(int shipID) {
    auto& view = PresentationServices::ViewData();
    flag->SetSprite(view.GetNationFlagFromID(shipID));
    shipName->SetText(view.GetShipNameFromID(shipID));
    background->SetSprite(view.GetBackground(shipID));
    ship->SetSprite(view.ShipIcon(shipID));
}

}  // namespace Quorvane
