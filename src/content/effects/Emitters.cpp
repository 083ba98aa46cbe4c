/*
 * Builds each ingredient as a particle system on a child node of its own under the effect's root.
 * All of them go through Add, which places the node and hands back a reference to the system's
 * settings, so that a recipe can alter a preset after creating it. The presets derive speeds,
 * sizes and lifetimes from the few numbers they are given. Blaze returns nothing, as it lays three
 * systems: smoke, flames and embers.
 */
#include "content/effects/Emitters.h"

namespace Quorvane {
namespace {

/// Heavier than life, or big things would seem to fall slowly.
constexpr Vec3 Gravity{0, -19, 0};
constexpr Vec3 Breeze{1.5f, 0.9f, 0.7f};

}  // namespace

ParticleSettings& Emitters::Add(const ParticleSettings& settings, MaterialPtr material, Vec3 offset) {
    Node& node = _root.AddChild("Particles");
    // The origin is read at this moment, so changing it later moves only the ingredients still to
    // come.
    node.SetLocalPosition(origin + offset);
    return node.Add<ParticleSystem>(settings, std::move(material)).settings;
}

ParticleSettings& Emitters::Flash(float size, Color color) {
    return Add({.burst = 1, .lifetime = {0.16f}, .size = {size}, .growth = 1.3f, .startColor = color, .fadeOut = 0.9f},
               palette.glow);
}

ParticleSettings& Emitters::Fireball(int count, float size) {
    return Add({.burst = count,
                .cone = 80,
                .speed = {size, size * 3.5f},
                .lifetime = {0.35f, 0.75f},
                .size = {size * 0.55f, size},
                .growth = 2,
                .acceleration = Math::Up * 6.f,
                .drag = 4,
                .spin = 90,
                .endColor = Color::Hex(0xd8481c),
                .fadeOut = 0.5f},
               palette.flame);
}

ParticleSettings& Emitters::Smoke(int count, float size, Color color, Vec3 direction, float speed) {
    // The size is roughly the width of a fully grown puff, not of a new one: a particle starts at
    // up to 0.36 of it and grows threefold. A size of 13 starts between 2.9 and 4.7 and ends
    // between about 8.6 and 14.
    return Add({.burst = count,
                .direction = direction,
                .cone = 45,
                .speed = {speed * 0.2f, speed},
                .lifetime = {1.6f, 2.9f},
                .size = {size * 0.22f, size * 0.36f},
                .growth = 3,
                .acceleration = Breeze,
                .drag = 1.8f,
                .spin = 18,
                .startColor = color,
                .fadeIn = 0.03f,
                .fadeOut = 0.8f},
               palette.smoke);
}

ParticleSettings& Emitters::Debris(int count, float size, Color color, Vec3 direction, float speed) {
    return Add({.burst = count,
                .direction = direction,
                .cone = 60,
                .speed = {speed * 0.4f, speed},
                .lifetime = {0.9f, 1.7f},
                .size = {size * 0.45f, size},
                .acceleration = Gravity,
                .drag = 0.4f,
                .spin = 600,
                .startColor = color,
                .fadeIn = 0.01f,
                .fadeOut = 0.15f},
               palette.splinter);
}

ParticleSettings& Emitters::Sparks(int count, float speed, Vec3 direction, float cone) {
    return Add({.burst = count,
                .direction = direction,
                .cone = cone,
                .speed = {speed * 0.4f, speed},
                .lifetime = {0.3f, 0.8f},
                .size = {0.35f, 0.6f},
                .acceleration = Gravity * 0.5f,
                .drag = 1.5f,
                .startColor = Color::Hex(0xffe6a0),
                .endColor = Color::Hex(0xff6a1e),
                .facing = ParticleFacing::Velocity},
               palette.glow);
}

ParticleSettings& Emitters::Plume(int count, float height) {
    // The launch speed that just reaches the height against gravity, v = sqrt(2gh), followed by
    // the time to rise and fall back, 2v/g. Gravity.y is negative, hence the minus signs. A height
    // of 11 gives about 20.4 metres a second and 2.15 seconds. The height must not be negative, or
    // the root is not a number.
    const float speed = std::sqrt(2 * -Gravity.y * height);
    const float flight = 2 * speed / -Gravity.y;
    // No drag is set, because the speed above is worked out without it and drag would leave the
    // column short. The slowest drops, at a quarter of the speed, rise to only a sixteenth of the
    // height.
    return Add({.burst = count,
                .area = Vec3(0.04f, 0, 0.04f) * height,
                .cone = 9,
                .speed = {speed * 0.25f, speed},
                .lifetime = {flight * 0.7f, flight},
                .size = {height * 0.16f, height * 0.24f},
                .growth = 2.1f,
                .acceleration = Gravity,
                .spin = 40,
                .fadeIn = 0.01f,
                .fadeOut = 0.45f},
               palette.spray);
}

ParticleSettings& Emitters::Ripple(float size, float seconds) {
    // Starts at a fifth of the size and grows fivefold, so the two fives must change together. A
    // size of 44 spreads from 8.8 to 44.
    return Add({.burst = 1,
                .lifetime = {seconds},
                .size = {size / 5},
                .growth = 5,
                .spin = 3,
                .fadeIn = 0.02f,
                .fadeOut = 0.8f,
                .facing = ParticleFacing::Up},
               palette.foamRing);
}

void Emitters::Blaze(Vec3 area, float duration) {
    // Scales the emission rates with the length of the burning area, so that a long deck burns as
    // densely as a small patch. A z of 1.2 gives 1.24, or about 5 puffs of smoke and 19 flames a
    // second.
    const float breadth = 1 + area.z / 5;
    Add({.rate = 4 * breadth,
         .duration = duration,
         .area = area,
         .cone = 14,
         .speed = {6, 9},
         .inheritance = 0.55f,
         .lifetime = {2.4f, 3.4f},
         .size = {3, 4.2f},
         .growth = 3.2f,
         .acceleration = Breeze,
         .drag = 0.25f,
         .spin = 25,
         .startColor = Soot,
         .endColor = Color::Hex(0x86817c, 0.55f),
         .fadeIn = 0.15f,
         .fadeOut = 0.7f},
        palette.smoke, Math::Up * 4.5f);
    // The flames start 2.2 above the origin and the smoke 4.5, so the smoke appears over the fire
    // and does not hide its foot.
    Add({.rate = 15 * breadth,
         .duration = duration,
         .area = area,
         .cone = 10,
         .speed = {1.5f, 4},
         .inheritance = 0.9f,
         .lifetime = {0.55f, 1},
         .size = {5.5f, 8.5f},
         .growth = 0.7f,
         .acceleration = Math::Up * 5.f,

         .endColor = Color::Hex(0xf0551c),
         .fadeIn = 0.12f,
         .fadeOut = 0.4f},
        palette.tongue, Math::Up * 2.2f);
    // A count of 0 leaves out the burst that Sparks normally makes, and the rate set next turns it
    // into a steady stream. Replacing the acceleration lets the embers drift upwards with the
    // breeze instead of falling.
    auto& embers = Sparks(0, 11, Math::Up, 35);
    embers.rate = 6;
    embers.duration = duration;
    embers.area = area;
    embers.acceleration = Breeze * 3.f;
}

}  // namespace Quorvane
