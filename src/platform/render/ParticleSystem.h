#pragma once

#include <vector>

#include "platform/render/Renderer.h"

class Random;

namespace Platform {

/// Each particle draws its own value between the two.
struct Spread {
    float min = 0;
    float max = min;
};

/// How a particle's picture is turned.
enum class ParticleFacing {
    Camera,
    /// Lying on the water.
    Up,
    /// To the camera, drawn out along its flight.
    Velocity,
};

/// What an emitter sends out. Directions and offsets are its node's; particles then fly in world space.
struct ParticleSettings {
    /// Sent out at once when it is played, after `delay` seconds.
    int burst = 0;
    float delay = 0;
    /// Per second, for `duration` seconds.
    float rate = 0;
    float duration = Math::Infinity;
    bool playOnEnable = false;

    /// Half the size of the box in which they are born.
    Vec3 area{};
    Vec3 direction = Math::Up;
    /// Degrees either side of `direction`.
    float cone = 0;
    Spread speed{};
    /// The share of the emitter's own speed that they start with.
    float inheritance = 0;
    Spread lifetime{1};
    Spread size{1};
    /// The size at death against that at birth. Most of the growing happens early.
    float growth = 1;
    /// In world space, per second squared: gravity, rising heat, the breeze.
    Vec3 acceleration{};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// At most, in degrees a second.
    float spin = 0;

    Color startColor{};
    Color endColor = startColor;
    /// The shares of its life over which a particle appears and fades.
    float fadeIn = 0.05f;
    float fadeOut = 0.6f;
    ParticleFacing facing = ParticleFacing::Camera;
};

/// Emits, moves and draws particles.
class ParticleSystem : public Renderer {
public:
    ParticleSystem(ParticleSettings settings, MaterialPtr material);

    ParticleSettings settings;

    /// These act on the systems below it too. Playing starts the emission over.
    void Play();
    /// Particles in flight live on, unless `clear` is set.
    void Stop(bool clear = false);

    bool IsEmitting() const { return _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override { return _bounds; }
    Geometry GeometryFor(const View& view) override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, angle, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Restart();
    void Emit(float step);
    Particle NewParticle(Random& random, Vec3 emitterVelocity) const;
    void Move(float step);
    std::pair<Vec3, Vec3> AxesOf(const Particle& particle, const View& view) const;

    std::vector<Particle> _particles;
    Bounds _bounds;
    Mesh _mesh;
    bool _emitting = false;
    bool _burstDone = false;
    Vec3 _lastPosition;
    float _clock = 0;
    float _owed = 0;
};

}  // namespace Platform
