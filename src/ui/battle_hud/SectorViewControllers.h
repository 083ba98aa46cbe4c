#pragma once

#include <map>
#include <vector>

#include "battle/BattleMessages.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/events/Messages.h"
#include "ui/battle_hud/SectorView.h"

namespace Quorvane {

class ShipWeaponMain;

/// Draws a ship's firing sectors. The ship refreshes it each frame while it is `Inited`.
class ISectorViewController {
public:
    virtual ~ISectorViewController() = default;

    virtual ISectorViewController& InitController(ShipWeaponMain& weapon) = 0;
    virtual void DeInit() = 0;
    virtual bool Inited() const = 0;
    virtual void RefreshSectors() = 0;
};

/// Borrows one view for each of the weapon's sectors.
class SectorViewControllerBase : public ISectorViewController, public Lifetime {
public:
    ISectorViewController& InitController(ShipWeaponMain& weapon) override;
    void DeInit() override;
    bool Inited() const override { return _inited; }

protected:
    using Ships = std::vector<Ref<Ship>>;

    /// How much farther and wider than it is drawn a sector looks for ships.
    virtual float LengthMultiplier() const { return 1; }
    virtual float WidthMultiplier() const { return 1; }
    virtual bool IsValidTarget(const Ship& ship) const = 0;
    virtual void PaintView(SectorView& view, WeaponSectorState sectorState, bool haveTarget, bool isActive) const = 0;

    /// The ships afloat in a view, once for each collider met. The answer holds until the next call.
    const Ships& FindShips(SectorView& view);
    bool HasValidTarget(const Ships& ships) const;

    Ref<ShipWeaponMain> _weapon;
    std::map<Broadside, Ref<SectorViewTurnable>> _sectorViews;

private:
    SectorViewInitData InitDataOf(const WeaponSector& sector) const;

    std::vector<RaycastHit> _hits;
    Ships _shipsInView;
    bool _inited = false;
};

/// The player's own ship: only the aiming sector is drawn, turned with its guns and coloured by their state.
class SelfSectorViewController : public SectorViewControllerBase {
public:
    ISectorViewController& InitController(ShipWeaponMain& weapon) override;
    void DeInit() override;
    void RefreshSectors() override { RefreshCurrentSector(); }

private:
    bool IsValidTarget(const Ship& ship) const override;
    void PaintView(SectorView& view, WeaponSectorState sectorState, bool haveTarget, bool isActive) const override;
    void OnWeaponCurrentSectorChanged(Broadside current);
    void RefreshCurrentSector();
    void FindTargetsToShowNames(const Ships& ships);

    ShipIndicatorWeaponSectorCollideMessage _targetsForNameSwitch;
};

/// Any other ship: an enemy's sector is drawn while the player's ship lies in it or near it.
class EnemySectorViewController : public SectorViewControllerBase {
public:
    void RefreshSectors() override { RefreshAllSectors(); }

private:
    float LengthMultiplier() const override { return 1.25f; }
    float WidthMultiplier() const override { return 3; }
    bool IsValidTarget(const Ship& ship) const override;
    void PaintView(SectorView& view, WeaponSectorState sectorState, bool haveTarget, bool isActive) const override;
    void RefreshAllSectors();
};

}  // namespace Quorvane
