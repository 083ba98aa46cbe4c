#include "presentation/cameras/MapMenu.h"

#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "model/CommonData.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/views/ShipMenuView.h"
#include "presentation/views/ShipViewData.h"

namespace Quorvane {
namespace {

const Models::MoravelData* LightShip() {
    for (const auto& [id, ship] : BackendServices::CommonData().ShipsMap) {
        if (ship.Category == ::Contracts::ShipCategory::Light) return &ship;
    }
    return nullptr;
}

}  // namespace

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
    // A ship that the static data does not know has no model of her own: she is shown as its first light ship, and
    // the camera and her sails take her for a light one.
    const auto* data = BackendServices::CommonData().GetShipDataSafe(id);
    const auto* model = data ? data : LightShip();
    if (!model) throw std::out_of_range(fmt::format("Can't find ShipViewData for ship id = {}", id));
    if (!data) Log::Warning("Ship {} is not in the static data: she is shown as a light ship", id);
    const auto category = data ? data->Category : ::Contracts::ShipCategory::Light;

    _shipMenuView = ShipViewDataMap::Of(model->Template).SpawnMenu(*shipSlot);
    _viewedShip = id;
    const ShipMenuView& view = _shipMenuView->SetFoamParent(*foamSlot);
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
