/*
 * Turns battle events into pooled sounds: each spawner picks a template, and `Spawn` takes an
 * instance, places it and registers it before `SetEffect` posts its event. The effects put
 * themselves away later, so the callers get nothing back to hold.
 */
#include "presentation/sound/AudioEffectsViewData.h"

#include "core/boot/Boot.h"
#include "presentation/sound/AudioEffects.h"

namespace Quorvane {
namespace {

using Contracts::CannonballType;

// `Effect` must be the component on the template's root, as `Require` asks for it there. Posting
// is left to the caller, because the two effect types need different arguments.
template <class Effect>
Effect& Spawn(const ObjectTemplate& source, Vec3 position, Vec3 look = Math::Forward) {
    auto& effect = Boot::Spawn(source).Require<Effect>();
    effect.Init(position, look);
    return effect;
}

}  // namespace

Routine AudioEffectsViewData::Init() const {
    // The list holds copies that live as long as the routine, so the loop does not go back to this
    // object's members after a wait.
    const std::vector sources{hitGround, hitWater, hitShipHull, hitShipSail, shipExplode, shipCollide};
    for (const auto& source : sources) {
        Boot::PreSpawn(source);
        co_await Wait::NextFrame();
    }
}

void AudioEffectsViewData::SpawnHitWater(Vec3 position, CannonballType type) const {
    // No direction is given for water or ground, so the node faces forward.
    Spawn<HitAudioEffect>(hitWater, position).SetEffect("Enemy", type);
}

void AudioEffectsViewData::SpawnHitGround(Vec3 position, CannonballType type) const {
    Spawn<HitAudioEffect>(hitGround, position).SetEffect("Enemy", type);
}

void AudioEffectsViewData::SpawnHitHull(Vec3 position, Vec3 direction, std::string_view side,
                                        CannonballType type) const {
    Spawn<HitAudioEffect>(hitShipHull, position, direction).SetEffect(side, type);
}

void AudioEffectsViewData::SpawnHitSails(Vec3 position, Vec3 direction, std::string_view side,
                                         CannonballType type) const {
    Spawn<HitAudioEffect>(hitShipSail, position, direction).SetEffect(side, type);
}

void AudioEffectsViewData::SpawnShipExplode(Vec3 position, Vec3 direction, Node& shipSoundObject) const {
    // The event is posted on the ship's sound object, so the sound belongs to her and not to the
    // spot of the blast; the spawned node only carries the event name and the lifetime.
    Spawn<ShipAudioEffect>(shipExplode, position, direction).SetEffect(shipSoundObject);
}

void AudioEffectsViewData::SpawnShipCollideEffect(Vec3 position, Vec3 direction, Node& shipSoundObject) const {
    Spawn<ShipAudioEffect>(shipCollide, position, direction).SetEffect(shipSoundObject);
}

}  // namespace Quorvane
