#pragma once

#include "core/pools/PoolObjectController.h"

namespace Platform {
class AudioEmitter;
class ParticleSystem;
}  // namespace Platform

namespace Quorvane {

/// Gives a particle effect back once it has played out. It stays switched on in its pool.
class FxFromPool final : public PoolObjectController<ParticleSystem> {
private:
    void OnFrame() override;
    void OnTakenFromPool() override;
    void BeforeReturnToPool() override;
};

/// Plays a sound when it is taken, and gives it back when the sound is over. The farthest is stolen first.
class AudioSourceFromPool final : public PoolObjectController<AudioEmitter> {
public:
    /// Set by the template.
    std::string soundEvent;

    float GetStealPriority() const override;

private:
    void OnFrame() override;
    void OnTakenFromPool() override;
};

}  // namespace Quorvane
