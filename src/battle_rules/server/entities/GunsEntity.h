#pragma once

#include <array>
#include <deque>
#include <map>
#include <vector>

#include "battle_rules/contracts/ShipEntity.h"

namespace Moravel::Plugin {

/// When each cannon of the main battery is loaded again.
class BroadsidesEntity {
public:
    explicit BroadsidesEntity(const Contracts::ShipEntity& ship);

    /// Fires the first loaded cannon of that side. Throws for anything but the four sides.
    bool Shoot(Contracts::Enums::Broadside broadside, int now);

private:
    int _reload;
    std::array<std::vector<int>, 4> _readyTimes;
};

/// One ship's reloads and its shots still in the air. Times are on the battle clock.
class GunsEntity {
public:
    explicit GunsEntity(const Contracts::ShipEntity& ship);

    /// `expiry` is when the ball can no longer hit anything.
    bool Shoot(Contracts::Enums::Broadside broadside, Contracts::CannonballType ammo, int now, int expiry);
    /// Uses up one shot of that kind that is still in the air.
    bool CanHit(Contracts::CannonballType ammo, int now);

private:
    bool ShootSupport(int now);

    BroadsidesEntity _broadsides;
    double _supportReload;
    int _supportReadyTime = 0;
    std::map<Contracts::CannonballType, std::deque<int>> _expiries;
};

}  // namespace Moravel::Plugin
