/*
 * Fills in and runs one card on the shipyard's floor. `Init` ties the card to a ship and to its
 * yard and decides whether she is locked by level. A click then marks the card and passes the ship
 * to the yard, which offers her job.
 */
#include "ui/shipyard/ShipInYard.h"

#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/UIShipYardStats.h"
#include "ui/workshop/UIShipInfo.h"

namespace Quorvane {

void ShipInYard::OnStart() {
    click->Clicked.Add(*this, [this] { OnClick(); });
    if (infoButton) infoButton->Clicked.Add(*this, [this] { InfoClick(); });
}

void ShipInYard::Init(int index, int currentSpareParts, int neededSpareParts, NewUIShipYard& yard, int currentLevel,
                      int neededLevel) {
    shipIndex = index;
    _yard = yard;
    shipName->SetText(UIShipInfo::Of(index).nameOfShip);
    shipImage->SetSprite(PresentationServices::ViewData().ShipIcon(index));
    background->SetSprite(PresentationServices::ViewData().GetBackground(index));
    shardCount->SetText(std::to_string(currentSpareParts) + "/" + std::to_string(neededSpareParts));

    // A level equal to the needed one is enough: at level 3 a ship that needs 3 is open, and one
    // that needs 4 is locked.
    tooLow = currentLevel < neededLevel;
    SetSelected(false);
    SetVisible(deactivatedShipFrame, tooLow);
    SetVisible(shardCount, !tooLow);
    // The count's icon goes with it.
    if (Node* row = shardCount->GetNode().Parent()) row->SetActive(!tooLow);
    SetVisible(neededLevelText, tooLow);
    if (tooLow) neededLevelText->SetText(Loc("main_header_level") + " " + std::to_string(neededLevel));
    // Hidden, but still counted by the floor.
    GetNode().SetActive(yard.GetMyGuid(index) != NewUIShipYard::DEFAULT_GUID);
    isTutorialShip = index == UIServices::SHIPYARD_TUTOR_SHIP_ID;
}

void ShipInYard::SetSelected(bool selected) {
    _selected = selected;
    SetVisible(selectedShipFrame, selected);
}

void ShipInYard::OnClick() {
    // A locked card ignores clicks, and so does one that `Init` has not yet given a yard.
    if (tooLow || !_yard) return;
    // Comes before the card's own mark, which it could otherwise take off again.
    _yard->DeselectedAll();
    SetSelected(true);
    _yard->TryEnqueueSomething(shipIndex);
    if (isTutorialShip) CoreServices::EventsManager().Raise(EventLogic::ButtonFloreClicked);
}

// Works for locked ships too, unlike `OnClick`.
void ShipInYard::InfoClick() {
    UIServices::UI().ShipYardStats->UpDateShipYardStatsFunc(shipIndex, false);
    UIShipYardStats::PreviewShip(shipIndex, false);
}

}  // namespace Quorvane
