#pragma once

#include "battle/ships/ShipTypes.h"
#include "core/components/BaseObj.h"

namespace Quorvane {

class GunView;

/// One small gun, with its own reload. It lobs its shot straight at a point, with some scatter.
class SupportGun : public BaseObj {
public:
    SupportGun& Init(GunView& gun, Ship& ship, Broadside sector);

    bool IsReady() const { return GameTime() > _reloadEnd; }
    void Fire(Vec3 targetPoint);

private:
    Ref<Ship> _ship;
    Ref<GunView> _gun;
    Broadside _sector = Broadside::MaxSide;
    double _reloadEnd = 0;
};

}  // namespace Quorvane
