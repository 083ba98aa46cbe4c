#pragma once

#include <vector>

#include "battle/ships/ShipTypes.h"

namespace Quorvane {

class GunView;
class SupportGun;

/// The small guns of one quarter of the ship, and the enemies that lie in it this frame. It fires one gun at a time.
class SupportWeaponSector {
public:
    SupportWeaponSector(Ship& ship, Broadside type);

    void AddGun(GunView& gun);
    /// Returns the guns to their pool.
    void DespawnGuns();

    /// The quarters are the same on every ship, and leave gaps of one degree.
    bool ContainsAngle(float angle) const;
    /// True when the enemy lies in this quarter.
    bool TryAddEnemy(Ship& enemy);
    void ClearEnemies() { _enemies.clear(); }
    void UpdateSector();

    /// Null when every enemy is sunk or behind something.
    static Ship* TargetEnemySelector(Ship& me, const std::vector<Ref<Ship>>& enemies);

private:
    Ref<Ship> _ship;
    Broadside _type;
    float _startAngle = 0;
    float _endAngle = 0;
    std::vector<Ref<SupportGun>> _guns;
    std::vector<Ref<SupportGun>> _readyGunsTemp;
    std::vector<Ref<Ship>> _enemies;
    double _cooldownEnd = 0;
};

}  // namespace Quorvane
