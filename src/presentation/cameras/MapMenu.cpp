/*
 * Shows one ship at a time in the port. ViewShip takes down the old model, spawns the new one,
 * aims the port's camera at it and then dresses it. The flag and sail setters act on that model,
 * so they need a ship on show.
 */
#include "presentation/cameras/MapMenu.h"

#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "model/CommonData.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/views/ShipMenuView.h"
#include "presentation/views/ShipViewData.h"

namespace Quorvane {

void MapMenu::OnLoad() {
    _isFirstTime = true;
    MapBase::OnLoad();
}

void MapMenu::OnUnload() {
    MapBase::OnUnload();
    DeinitView();
}

void MapMenu::DeinitView() {
    if (_shipMenuView) _shipMenuView = _shipMenuView->Deinit();
    _viewedShip = -1;
}

void MapMenu::ViewShip(int id) {
    DeinitView();
    // The view data is found through the ship's template, which only the static data knows.
    const auto* data = BackendServices::CommonData().GetShipDataSafe(id);
    // The old ship is already gone by now, so a throw leaves the port empty and ViewedShip at -1.
    if (!data) throw std::out_of_range(fmt::format("Can't find ShipViewData for ship id = {}", id));
    const auto category = data->Category;

    _shipMenuView = ShipViewDataMap::Of(data->Template).SpawnMenu(*shipSlot);
    _viewedShip = id;
    const ShipMenuView& view = _shipMenuView->SetFoamParent(*foamSlot);
    // The first ship after a load snaps the camera into place; for later ones it glides from where
    // it stands.
    PresentationServices::MenuCamera().SetTarget(view.GetNode(), category, view.camFrontDist, view.shipHeightMax,
                                                 std::exchange(_isFirstTime, false));
    SetShipFlag(BackendEx::GetShipFlag(id));
    SetShipSails(BackendEx::GetShipSkin(id), category);
}

void MapMenu::SetShipFlag(FlagType flag) {
    _shipMenuView->SetFlag(flag);
}

void MapMenu::SetShipSails(SailsSkinType skin, ::Contracts::ShipCategory category) {
    _shipMenuView->SetSailsSkin(skin, category);
}

}  // namespace Quorvane
