/*
 * Picks the points of a bot's route and the enemy that the route should lead to. A choice narrows
 * the map's waypoints by distance and draws at random among those that fit, falling back to the
 * middle of the map, the nearest candidate or any waypoint when none does.
 */
#include "battle/ships/bots/BotWaypoints.h"

#include "battle/ships/Bearings.h"
#include "battle/ships/bots/BotConfig.h"

namespace Quorvane {
namespace {

constexpr float FirstWaypointReach = 800;  // From the middle of the map.
constexpr float ShortestLeg = 150;
constexpr float LongestLeg = 600;
constexpr float NearEnemyDistance = 100;
constexpr float CloseAheadDistance = 200;

}  // namespace

Vec3 BotWaypoints::ChooseFirstWaypoint(Vec3 shipPosition) const {
    if (_waypoints.empty()) return shipPosition;
    std::vector<Vec3> fits = _waypoints;
    std::erase_if(fits,
                  [this](Vec3 waypoint) { return Bearings::Distance(waypoint, _mapCenter) > FirstWaypointReach; });
    return fits.empty() ? _mapCenter : Host().GetRandom().Pick(fits);
}

Vec3 BotWaypoints::ChooseNewWaypoint(Vec3 shipPosition, Vec3 currentTarget, std::optional<Vec3> enemyPosition) const {
    if (_waypoints.empty()) return shipPosition;
    Random& random = Host().GetRandom();
    // This draw ignores every distance rule, and may even return the current target.
    if (random.Value() < BotConfig::RandomActionChance) return random.Pick(_waypoints);
    if (!enemyPosition) return _mapCenter;
    const auto nearEnemy = NearEnemy(shipPosition, currentTarget, *enemyPosition);
    return nearEnemy ? *nearEnemy : random.Pick(_waypoints);
}

// Considers waypoints 150 to 600 from the ship, so one 700 away is passed over even if the enemy
// lies beside it. Among those within 100 of the enemy the pick is random; failing that, the one
// nearest to her is taken. Empty when no leg has a fitting length.
std::optional<Vec3> BotWaypoints::NearEnemy(Vec3 shipPosition, Vec3 currentTarget, Vec3 enemyPosition) const {
    std::vector<Vec3> fits;
    std::optional<Vec3> nearest;
    for (const Vec3& waypoint : _waypoints) {
        const float leg = Bearings::SquaredDistance(shipPosition, waypoint);
        if (waypoint == currentTarget || leg < ShortestLeg * ShortestLeg || leg > LongestLeg * LongestLeg) continue;
        const float toEnemy = Bearings::SquaredDistance(waypoint, enemyPosition);
        if (toEnemy < NearEnemyDistance * NearEnemyDistance) {
            fits.push_back(waypoint);
        } else if (!nearest || toEnemy < Bearings::SquaredDistance(*nearest, enemyPosition)) {
            nearest = waypoint;
        }
    }
    return fits.empty() ? nearest : Host().GetRandom().Pick(fits);
}

// The result points into the given enemies, so it must not be kept past their next refresh.
const BotEnemyStats* BotWaypoints::GetTarget(const BotEnemies& enemies, float gunRange) {
    const BotEnemyStats* ahead = enemies.ClosestEnemyInFront ? &*enemies.ClosestEnemyInFront : nullptr;
    const BotEnemyStats* astern = enemies.ClosestEnemyBehind ? &*enemies.ClosestEnemyBehind : nullptr;
    if (!ahead || !astern) return ahead ? ahead : astern;
    if (ahead->Dist <= astern->Dist) return ahead;
    if (ahead->Dist > gunRange) return astern;
    // With guns reaching 400, an enemy 300 ahead is dropped for one 140 astern, but not for one
    // 160 astern. One 180 ahead is kept however close the other is.
    return ahead->Dist > CloseAheadDistance && ahead->Dist / 2 > astern->Dist ? astern : ahead;
}

}  // namespace Quorvane
