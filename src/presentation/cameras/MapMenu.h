#pragma once

#include "battle_rules/contracts/Enums.h"
#include "presentation/environment/MapBase.h"
#include "presentation/views/Skins.h"

namespace Quorvane {

class ShipMenuView;

/// The map of the port, where one of the player's ships lies on show.
class MapMenu final : public MapBase {
public:
    // Set by the scene.
    Ref<Node> shipSlot;
    Ref<Node> foamSlot;

    Node& ShipSlot() const { return *shipSlot; }
    /// With the flag and sails that the player has fitted. A ship that the static data does not have is shown as a
    /// light ship; without any light ship in it, this throws.
    void ViewShip(int id);
    void DeinitView();
    /// -1 for none.
    int ViewedShip() const { return _viewedShip; }
    /// The model of that ship, or null.
    const ShipMenuView* ViewedShipModel() const { return _shipMenuView.Get(); }

    /// Dress the ship on show, without fitting anything.
    void SetShipFlag(FlagType flag);
    void SetShipSails(SailsSkinType skin, ::Contracts::ShipCategory category);

private:
    void OnLoad() override;
    void OnUnload() override;

    Ref<ShipMenuView> _shipMenuView;
    int _viewedShip = -1;
    bool _isFirstTime = true;
};

}  // namespace Quorvane
