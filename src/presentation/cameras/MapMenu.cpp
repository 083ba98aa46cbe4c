#include "presentation/cameras/MapMenu.h"

#include "backend/BackendEx.h"
#include "core/App.h"
#include "model/CommonData.h"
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
    const auto* data = App::CommonData().GetShipDataSafe(id);
    if (!data) throw std::out_of_range(fmt::format("Can't find ShipViewData for ship id = {}", id));

    _shipMenuView = ShipViewDataMap::Of(id).SpawnMenu(*shipSlot);
    _viewedShip = id;
    const ShipMenuView& view = _shipMenuView->SetFoamParent(*foamSlot);
    App::MenuCamera().SetTarget(view.GetNode(), data->Category, view.camFrontDist, view.shipHeightMax,
                                std::exchange(_isFirstTime, false));
    SetShipFlag(BackendEx::GetShipFlag(id));
    SetShipSails(BackendEx::GetShipSkin(id), data->Category);
}

void MapMenu::SetShipFlag(FlagType flag) {
    _shipMenuView->SetFlag(flag);
}

void MapMenu::SetShipSails(SailsSkinType skin, ::Contracts::ShipCategory category) {
    _shipMenuView->SetSailsSkin(skin, category);
}

}  // namespace Quorvane
