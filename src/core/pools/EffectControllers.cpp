/*
 * Ends the time that a particle effect or a sound spends outside its pool, by checking each frame
 * whether it is still playing.
 */
#include "core/pools/EffectControllers.h"

#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/ParticleSystem.h"

namespace Quorvane {

void FxFromPool::OnFrame() {
    const ParticleSystem& effect = GetComponent();
    // Particles can outlive the emission, so both tests must pass.
    if (!effect.IsEmitting() && effect.ParticleCount() == 0) ReturnToPool();
}

void FxFromPool::OnTakenFromPool() {
    PoolObjectController::OnTakenFromPool();
    GetComponent().Play();
}

// The base hook is left out, so the node is not switched off; ReturnToPool ignores repeated calls
// from a waiting object.
void FxFromPool::BeforeReturnToPool() {
    GetComponent().Stop(true);
}

float AudioSourceFromPool::GetStealPriority() const {
    return Math::SqrLength(GetNode().Position() - Boot::SceneCamera().GetNode().Position());
}

void AudioSourceFromPool::OnFrame() {
    if (!GetEngine().Get<AudioEngine>().IsPlaying(soundEvent, GetNode())) ReturnToPool();
}

void AudioSourceFromPool::OnTakenFromPool() {
    PoolObjectController::OnTakenFromPool();
    GetEngine().Get<AudioEngine>().PostEvent(soundEvent, GetNode());
}

}  // namespace Quorvane
