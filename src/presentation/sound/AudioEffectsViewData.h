#pragma once

#include "battle_rules/contracts/Enums.h"
#include "core/Game.h"
#include "core/resources/Assets.h"

namespace Quorvane {

/// The templates of the battle's pooled one-shot sounds.
class AudioEffectsViewData {
public:
    /// Of `HitAudioEffect`s.
    ObjectTemplate hitGround, hitWater, hitShipHull, hitShipSail;
    /// Of `ShipAudioEffect`s.
    ObjectTemplate shipExplode, shipCollide;

    /// Fills one pool a frame.
    Routine Init() const;

    void SpawnHitWater(Vec3 position, Contracts::CannonballType type) const;
    void SpawnHitGround(Vec3 position, Contracts::CannonballType type) const;
    /// `side` is the struck ship's, as "Switch_Player" names it.
    void SpawnHitHull(Vec3 position, Vec3 direction, std::string_view side, Contracts::CannonballType type) const;
    void SpawnHitSails(Vec3 position, Vec3 direction, std::string_view side, Contracts::CannonballType type) const;
    void SpawnShipExplode(Vec3 position, Vec3 direction, Node& shipSoundObject) const;
    void SpawnShipCollideEffect(Vec3 position, Vec3 direction, Node& shipSoundObject) const;
};

/// Names of clips in the sound bank, for drawing one directly. A draw from an empty list throws.
class AudioViewData {
public:
    std::vector<std::string> ships, shots, supShots;

    const std::string& RandomShip() const { return Host().GetRandom().Pick(ships); }
    const std::string& RandomShot() const { return Host().GetRandom().Pick(shots); }
    const std::string& RandomSupportShot() const { return Host().GetRandom().Pick(supShots); }
};

}  // namespace Quorvane
