#pragma once

#include <vector>

#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/SupportWeaponSector.h"

namespace Quorvane {

/// The small guns on a ship's anchors, numbered in the anchors' order. Every ship has them, whoever fires them.
class ShipSupportWeaponView {
public:
    void Init(Ship& ship, Node& gunsAnchors);
    void Deinit();
    const std::vector<Ref<GunView>>& Guns() const { return _guns; }

private:
    std::vector<Ref<GunView>> _guns;
};

/// The small guns, which pick their own targets and fire by themselves.
class ShipSupportWeapon : public Lifetime {
public:
    ShipSupportWeapon(Ship& ship, Node& gunsAnchors);

    /// Mans the guns, on the client that fires them. Nothing after `Deinit`.
    void InitSectors();
    void Deinit();
    /// Each frame.
    void UpdateWeapon();

    int MinDistance() const { return Constants::MinShootDistance; }
    int MaxDistance() const;
    const std::vector<Ref<GunView>>& Guns() const { return _view.Guns(); }
    WeaponState State() const { return WeaponState::Unknown; }
    CannonballType BallType() const { return _sectors.empty() ? CannonballType::None : CannonballType::Support; }

private:
    void SetupSectors(const std::vector<Ref<GunView>>& guns);
    void OnShipAdded();
    void SortIntoSector(Ship& enemy);

    Ref<Ship> _ship;
    ShipSupportWeaponView _view;
    std::vector<SupportWeaponSector> _sectors;  // By side; empty until the guns are manned.
    std::vector<Ref<Ship>> _enemies;
};

}  // namespace Quorvane
