#pragma once

#include "content/modelling/Palette.h"
#include "platform/render/ParticleSystem.h"

namespace Quorvane {

/// Adds the stock ingredients of an effect under its root. Sizes are in metres, and directions are the root's own.
class Emitters {
public:
    static constexpr Color PowderSmoke = Color::Hex(0xf4f1ea, 0.85f);
    static constexpr Color Soot = Color::Hex(0x35312f, 0.8f);
    static constexpr Color Wood = Color::Hex(0xc2935a);

    explicit Emitters(Node& root) : palette(root.GetEngine().Get<Palette>()), _root(root) {}

    const Palette& palette;
    /// Where the next ingredients go.
    Vec3 origin;

    /// Each of these returns the settings, to be adjusted further.
    ParticleSettings& Add(const ParticleSettings& settings, MaterialPtr material, Vec3 offset = {});

    /// A moment of light.
    ParticleSettings& Flash(float size, Color color = Color::Hex(0xffc46b));
    ParticleSettings& Fireball(int count, float size);
    ParticleSettings& Smoke(int count, float size, Color color, Vec3 direction = Math::Up, float speed = 5);
    ParticleSettings& Debris(int count, float size, Color color, Vec3 direction, float speed);
    ParticleSettings& Sparks(int count, float speed, Vec3 direction = Math::Up, float cone = 90);
    /// A column of water, about `height` tall.
    ParticleSettings& Plume(int count, float height);
    /// Foam spreading on the sea to a width of `size`.
    ParticleSettings& Ripple(float size, float seconds);
    /// A fire that burns for `duration` seconds, with its smoke.
    void Blaze(Vec3 area, float duration);

private:
    Node& _root;
};

}  // namespace Quorvane
