#pragma once

#include "battle_rules/contracts/Enums.h"
#include "core/Game.h"

namespace Quorvane {

class Ship;

/// The battle's pooled one-shot sounds.
// TODO: the templates, their pools and the spawning.
class AudioEffectsViewData {
public:
    void SpawnHitWater(Vec3 position, Contracts::CannonballType type) const {}
    void SpawnHitGround(Vec3 position, Contracts::CannonballType type) const {}
    void SpawnHitHull(Vec3 position, Vec3 direction, Ship& target, Contracts::CannonballType type) const {}
    void SpawnHitSails(Vec3 position, Vec3 direction, Ship& target, Contracts::CannonballType type) const {}
    void SpawnShipExplode(Vec3 position, Vec3 direction, Node& shipSoundObject) const {}
    void SpawnShipCollideEffect(Vec3 position, Vec3 direction, Node& shipSoundObject) const {}
};

}  // namespace Quorvane
