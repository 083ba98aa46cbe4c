#pragma once

#include "battle_rules/contracts/Enums.h"
#include "core/components/BaseBehaviour.h"

namespace Quorvane {

/// A pooled one-shot sound, which goes back to its pool by itself.
class BaseAudioEffect : public BaseBehaviour {
public:
    // Set by the template.
    std::string eventName = "Ship_Explosion";
    /// Seconds. With 0 it never goes back.
    float lifeTime = 10;

    void Init(Vec3 pos, Vec3 look);
    /// Plays it where it stands.
    void SetEffect() { PostOn(GetNode()); }

protected:
    void PostOn(Node& emitter);

private:
    void OnLifeTimeEnd();
};

/// A shot striking something.
class HitAudioEffect final : public BaseAudioEffect {
public:
    std::string material = "Ship";

    /// `side` is the value of "Switch_Player": "Player", "Friend" or "Enemy", which the sea and the land count as.
    /// An empty material leaves the template's.
    void SetEffect(std::string_view side, Contracts::CannonballType ballType, std::string_view materialToHit = {});
};

/// Something that happens to a ship, and so is heard from her.
class ShipAudioEffect final : public BaseAudioEffect {
public:
    void SetEffect(Node& shipSoundObject) { PostOn(shipSoundObject); }
};

}  // namespace Quorvane
