#pragma once

#include "battle_rules/contracts/Enums.h"
#include "core/resources/Assets.h"
#include "presentation/views/BaseEffect.h"

namespace Quorvane {

/// The battle's visual effects. Each spawner takes one from its pool and plays it; to put one away later, keep it as
/// a `PlayingEffect`.
class EffectsViewData {
public:
    // The templates, each with a `BaseEffect` on its root.
    ObjectTemplate shootBasic, shootPremium;
    ObjectTemplate splashSmall, splashBig;
    ObjectTemplate hitGround;
    ObjectTemplate shipCollide, shipSpawned;
    ObjectTemplate hullsFire;
    ObjectTemplate hitHullsNormal, hitHullsBomb;
    ObjectTemplate hitSailsNormal, hitSailsBomb;
    ObjectTemplate deathCorvette, deathFrigate, deathShipOfLine;
    ObjectTemplate healCorvette, healFrigate, healShipOfLine;

    /// Fills one pool a frame.
    Routine Init() const;

    BaseEffect& SpawnShoot(Vec3 pos, Vec3 lookDir, bool premium) const;
    BaseEffect& SpawnShoot(Node& parent, Vec3 lookDir, bool premium) const;
    BaseEffect& SpawnSplash(Vec3 pos, bool big) const;
    BaseEffect& SpawnHitGround(Vec3 pos) const;
    ShipFireEffect& SpawnHullsFire(Node& parent) const;
    BaseEffect& SpawnHitHulls(Vec3 pos, Vec3 lookDir, bool bomb) const;
    BaseEffect& SpawnHitSails(Vec3 pos, Vec3 lookDir, bool bomb) const;
    BaseEffect& SpawnShipCollideEffect(Vec3 pos, Vec3 lookDir = Math::Forward) const;
    BaseEffect& SpawnShipSpawnedEffect(Vec3 pos, Vec3 lookDir = Math::Forward) const;
    /// These two throw for a category other than light, medium or heavy.
    BaseEffect& SpawnShipDeath(Vec3 pos, Vec3 lookDir, Contracts::ShipCategory category) const;
    BaseEffect& SpawnShipHeal(Node& parentShipTransform, Contracts::ShipCategory category) const;
};

}  // namespace Quorvane
