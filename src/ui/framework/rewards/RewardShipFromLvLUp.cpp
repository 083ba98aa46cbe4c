#include "ui/framework/rewards/RewardShipFromLvLUp.h"

#include "core/App.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

void RewardShipFromLvLUp::Init(int shipID) {
    auto& view = App::ViewData();
    flag->SetSprite(view.GetNationFlagFromID(shipID));
    shipName->SetText(view.GetShipNameFromID(shipID));
    background->SetSprite(view.GetBackground(shipID));
    ship->SetSprite(view.ShipIcon(shipID));
}

}  // namespace Quorvane
