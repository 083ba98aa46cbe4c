#pragma once

#include <vector>

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class Ship;
class UIMiniShip;

/// The chart of the battle, north up, with a marker for each ship afloat.
class UIMiniMap : public BaseUI {
public:
    // Set by the layout. The player's own marker is drawn over the others.
    Ref<Image> mapImage;
    Ref<Node> minishipParent, selfMinishipParent;

    /// At the start and after each respawn. The chart must be shown.
    void Init();
    /// Also hides the chart.
    void Deinit();

    void AssignMapSprite(Sprite sprite);
    void AddShip(Ship& ship);
    /// Null when the ship has no marker.
    UIMiniShip* FindShip(const Ship& ship) const;
    bool HasShip(const Ship& ship) const { return FindShip(ship) != nullptr; }
    /// From the middle of the chart, in canvas units.
    Vec2 GetMapImageCoords(Vec3 pos) const;
    Vec2 GetMinimapSize() const { return mapImage->GetRect().Size(); }
    void StopUpdates() { _updates.Stop(); }

private:
    void RemoveMarkers();
    void Match_OnShipAdded(Ship& ship);
    void Match_OnShipDestroyed(Ship& ship);
    void Match_OnShipRemoved(Ship& ship);
    void Place(UIMiniShip& marker) const;
    Routine UpdateShips();

    RoutineHandle _updates;
    std::vector<Ref<UIMiniShip>> _ships;
    Vec2 _halfSize{1, 1};
    Lifetime _battle;  // From `Init` to `Deinit`.
};

void Lay(UIMiniMap& chart, Node& root);

}  // namespace Quorvane
