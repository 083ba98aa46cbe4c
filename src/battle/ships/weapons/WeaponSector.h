#pragma once

#include <vector>

#include "battle/ships/ShipTypes.h"
#include "battle_rules/contracts/ShipEntity.h"
#include "core/components/BaseObj.h"

namespace Quorvane {

class GunSquad;
class GunView;

enum class WeaponSectorState { Unknown, Ready, PartiallyReady, Reloading, Shooting };

/// One of a ship's four firing arcs: its squads of main guns, and how far they are traversed. Angles are bearings from
/// the bow.
class WeaponSector : public BaseObj {
public:
    static constexpr float AngleChangeSpeedDegPerSecond = 60;

    WeaponSector& Init(Ship& ship, Broadside type);
    /// Guns fill one squad after another, in the order they come.
    void AddGun(GunView& gun);

    Broadside Type() const { return _type; }
    const ::Contracts::FiringSector& Data() const { return _data; }
    int MinAngle() const { return _data.StartAngle; }
    int MaxAngle() const { return _data.EndAngle; }
    double Width() const { return _data.Width; }
    int Prepare() const { return _data.ActivationTime; }
    bool ContainsAngle(float angle) const;

    const std::vector<Ref<GunSquad>>& Squads() const { return _squads; }
    /// `Unknown` without guns.
    WeaponSectorState State() const;
    /// True without guns too.
    bool IsTotallyReady() const;
    std::vector<Ref<GunSquad>> FindReadySquads() const;
    GunSquad* FindReadySquad() const;
    /// The seconds that a reload bar should run for.
    float GetMaximumReloadTime(bool withDischargeTime) const;

    void UpdateSector();
    void ReloadAllSquads();

    /// Traverses toward a bearing, as far as the arc allows.
    void UpdateSectorAngle(float angleRelativeToShip, bool instant);
    /// The aim, held within the arc.
    float CurrentShipRelativeAngle() const { return _currentShipRelativeAngle; }
    /// How far the guns are turned from the middle of the arc, positive clockwise.
    float CurrentOffsetAngle() const { return _currentOffsetAngle; }

private:
    void OnDespawn() override;

    Ref<Ship> _ship;
    Broadside _type = Broadside::MaxSide;
    ::Contracts::FiringSector _data;
    std::vector<Ref<GunSquad>> _squads;
    float _currentShipRelativeAngle = 0;
    float _currentOffsetAngle = 0;
};

}  // namespace Quorvane
