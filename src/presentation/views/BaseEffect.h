#pragma once

#include <string>
#include <vector>

#include "core/components/BaseBehaviour.h"

namespace Platform {
class ParticleSystem;
}

namespace Quorvane {

/// A sound that is part of an effect: the events that start and end it.
class EffectSound : public Component {
public:
    std::string playEvent;
    /// Empty for a sound that ends by itself.
    std::string stopEvent;

    void Play() { Post(playEvent); }
    void Stop() { Post(stopEvent); }

private:
    void Post(const std::string& event);
};

/// A pooled visual effect: plays its particles and sounds, then puts itself away.
class BaseEffect : public BaseBehaviour {
public:
    /// In seconds. With 0 or less it plays until it is put away.
    int lifeTime = 4;

    BaseEffect& Init(Vec3 pos, Vec3 lookDir);
    /// Plays it where it is.
    BaseEffect& Init();
    /// Stops it and returns it to its pool. Answers null, for the field that held it.
    std::nullptr_t Deinit();

private:
    friend class PlayingEffect;

    void OnCreate() override;
    void OnLifeTimeEnd() { Deinit(); }

    std::vector<Ref<ParticleSystem>> _particles;
    std::vector<Ref<EffectSound>> _audios;
    /// Ends with each use, so that nothing left over from one can cut the next short.
    Lifetime _use;
};

/// Remembers one use of an effect. By the time it is put away, the effect itself may be playing for somebody else.
class PlayingEffect {
public:
    PlayingEffect() = default;
    PlayingEffect(BaseEffect& effect) : _effect(effect), _use(effect._use.Watch()) {}

    explicit operator bool() const { return _effect && !_use.expired(); }
    /// Does nothing when that use is over.
    void Deinit();

private:
    Ref<BaseEffect> _effect;
    std::weak_ptr<void> _use;
};

/// A fire on one of a ship's fire places.
class ShipFireEffect : public BaseEffect {
public:
    int FirePlace() const { return _firePlace; }
    void SetFirePlace(int index) { _firePlace = index; }

private:
    int _firePlace = 0;
};

}  // namespace Quorvane
