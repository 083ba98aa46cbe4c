/*
 * Dresses the ship model shown in the port and hands it back when it is no longer needed. OnCreate
 * gathers the sail and flag renderers that the skin and flag setters loop over later. InitInternal
 * has to run before a skin is loaded and before Deinit, since both go through the ShipViewData it
 * stores.
 */
#include "presentation/views/ShipMenuView.h"

#include "presentation/PresentationServices.h"
#include "presentation/views/ShipViewData.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

void ShipMenuView::OnCreate() {
    for (auto* renderer : sails->FindAllInChildren<SkinnedMeshRenderer>()) _sailsRenderers.emplace_back(*renderer);
    for (auto* renderer : flags->FindAllInChildren<SkinnedMeshRenderer>()) _flagsRenderers.emplace_back(renderer);
}

ShipMenuView& ShipMenuView::InitInternal(std::string name, ShipViewData& viewData) {
    Enable();
    GetNode().SetName(std::move(name));
    GetNode().SetLocalPosition(pivotOffset);
    GetNode().SetLocalRotation({});
    _shipViewData = &viewData;
    return *this;
}

ShipMenuView& ShipMenuView::SetFoamParent(Node& foamParent) {
    foam->SetParent(&foamParent, Keep::WorldPose);
    foam->SetLocalRotation({});
    return *this;
}

std::nullptr_t ShipMenuView::Deinit() {
    Disable();
    // Foam lent out by SetFoamParent hangs under another node, so it comes home first and then
    // goes with the view. It may already have ended with that node, hence the test.
    if (foam) {
        foam->SetParent(&GetNode());
        foam->SetLocalPosition({});
        foam->SetLocalRotation({});
    }
    return _shipViewData->Despawn(*this);
}

void ShipMenuView::SetSailsSkin(SailsSkinType skin, Contracts::ShipCategory shipCategory) {
    for (const auto& sail : _sailsRenderers) {
        if (sailsAreFromDifferentClasses) {
            sail.SetTexture(_shipViewData->SkinOf(sail, skin));
        } else {
            const bool own = skin == SailsSkinType::Default;
            // LoadSkin answers null for the default skin, so the first sail's own texture is used
            // for them all.
            sail.SetTexture(own ? _sailsRenderers.front().DefaultTexture : _shipViewData->LoadSkin(skin, shipCategory));
        }
    }
}

void ShipMenuView::SetFlag(FlagType flag) {
    for (const auto& renderer : _flagsRenderers)
        PresentationServices::ViewData().FillMaterialFlag(renderer->OwnMaterial(), flag);
}

}  // namespace Quorvane
