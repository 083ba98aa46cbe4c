#pragma once

#include <vector>

#include "battle/ships/ShipTypes.h"
#include "core/components/BaseObj.h"

namespace Quorvane {

class GunView;
class WeaponSector;

/// A few main guns of one side that fire one after another, with short random pauses, and then reload together.
class GunSquad : public BaseObj {
public:
    GunSquad& Init(Ship& ship, Broadside broadside, WeaponSector& weaponSector);
    void AddGun(GunView& gun);

    /// Arms a volley, whose guns go off in later updates. They fire along their traverse, wherever the target is.
    void PrepareFiringSolution(CannonballType type, Vec3 targetShip, bool isMissed);
    /// Each frame: fires the next gun when it is due.
    void UpdateSquad();
    /// Also abandons a running volley.
    void Reload();

    const std::vector<Ref<GunView>>& Guns() const { return _guns; }
    int GunCount() const { return static_cast<int>(_guns.size()); }
    int LastIndex() const { return GunCount() - 1; }
    bool IsFull() const;
    bool IsLoaded() const { return _reloadTimeEnd < GameTime(); }
    bool IsReloading() const { return !IsLoaded(); }
    /// The next shot of a volley is due later. An ammunition change ends the volley, not that wait.
    bool IsFiring() const { return _nextShotTime > GameTime(); }
    bool IsReady() const { return IsLoaded() && !IsFiring(); }
    /// A fresh guess at the seconds that a whole volley and its reload take.
    float ReloadTime() const;
    /// Goes on growing past 1.
    float LoadProgress() const;

    /// While set, shots fall short at random. It clears itself after a moment.
    bool IsMissed() const { return _isMissed; }
    void SetIsMissed(bool isMissed);

private:
    void OnDespawn() override;
    void FireGun();
    float MainReload() const;

    Ref<Ship> _ship;
    Ref<WeaponSector> _weaponSector;
    Broadside _broadside = Broadside::MaxSide;
    std::vector<Ref<GunView>> _guns;
    int _gunIndex = 0;  // The next gun of the volley; past the last when none is running.
    double _reloadStart = 0;
    double _reloadTimeEnd = 0;
    double _nextShotTime = 0;
    CannonballType _ballType = CannonballType::Normal;
    bool _isMissed = false;
};

}  // namespace Quorvane
