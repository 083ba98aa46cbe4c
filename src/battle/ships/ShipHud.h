#pragma once

#include "battle/ships/ShipTypes.h"

namespace Quorvane {

class PartHealth;

/// Everything that one ship puts on the screen: for the local player's, the bars, gauges, sight and aimed sector; for
/// any other, the indicators over her masts and, on request, her sectors. The battle screens make it
/// (`IMatchHud::MakeShipHud`); the statics are the screen's own, for the local player's ship.
class ShipHud {
public:
    virtual ~ShipHud() = default;

    /// Both need the ship's main battery set up.
    virtual void ShowAsOwnShip() = 0;
    virtual void ShowAsOtherShip(bool withSectors) = 0;
    virtual void ShowEnemySectors(bool shown) = 0;
    /// Switches the widgets off, and keeps them.
    virtual void Hide() = 0;
    /// Gives them back.
    virtual void Deinit() = 0;

    /// Each frame.
    virtual void RefreshSectors() = 0;
    virtual void UpdateGauges(Vec3 windDirection) = 0;

    /// Warns once in a ship's life when her hull is nearly gone.
    virtual void ShowOwnHealth(const PartHealth& hull, const PartHealth& sails) = 0;
    virtual void ShowOtherHealth(const PartHealth& hull, const PartHealth& sails) = 0;
    virtual void UpdateDamageDirection(const Ship& attacker) = 0;

    /// Runs a side's reload bar from now on.
    static void AddCooldown(Broadside side, float seconds);
    static void SetBombs(int count);
    static void ResetSpeedControl();
    static void HideFirstMoveHint();
};

}  // namespace Quorvane
