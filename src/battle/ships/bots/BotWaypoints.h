#pragma once

#include <optional>
#include <vector>

#include "battle/ships/bots/BotEnemies.h"

namespace Quorvane {

/// A bot's choice among a map's waypoints.
class BotWaypoints {
public:
    BotWaypoints(std::vector<Vec3> waypoints, Vec3 mapCenter)
        : _waypoints(std::move(waypoints)), _mapCenter(mapCenter) {}

    /// Any that is not far out. On a map without waypoints, both of these answer the ship's own position.
    Vec3 ChooseFirstWaypoint(Vec3 shipPosition) const;
    /// Mostly one that is a fair sail away and near the enemy; the middle of the map when there is no enemy.
    Vec3 ChooseNewWaypoint(Vec3 shipPosition, Vec3 currentTarget, std::optional<Vec3> enemyPosition) const;

    /// The enemy to close with: the one ahead, unless she is out of range or the one astern is much nearer. Null
    /// without enemies.
    static const BotEnemyStats* GetTarget(const BotEnemies& enemies, float gunRange);

private:
    std::optional<Vec3> NearEnemy(Vec3 shipPosition, Vec3 currentTarget, Vec3 enemyPosition) const;

    std::vector<Vec3> _waypoints;
    Vec3 _mapCenter;
};

}  // namespace Quorvane
