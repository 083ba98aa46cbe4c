/*
 * Composes the battle effects from the stock ingredients of Emitters. MakeBattleEffects wraps each
 * recipe with Effect, which yields a named template; when that template is run on a root, it adds
 * the effect component, sets its lifetime and lets the recipe add particle systems. Recipes are
 * plain functions taking a strength, height or length, so variants differ only in numbers, and
 * they adjust an ingredient through the settings reference it returns.
 */
#include "content/effects/Effects.h"
#include "content/effects/Emitters.h"
#include "presentation/views/EffectsViewData.h"

namespace Quorvane {
namespace {

/// An effect faces the way its ball flew, so what the ball knocks loose flies back and up.
constexpr Vec3 Rebound{0, 1, -0.7f};
constexpr Color Canvas = Color::Hex(0xf4ead0);

template <class Kind = BaseEffect>
ObjectTemplate Effect(std::string name, int seconds, std::function<void(Emitters&)> compose) {
    // The recipe is copied into the template's function, since it has to outlive this call and may
    // be run again for another root.
    return {std::move(name), [seconds, compose](Node& root) {
                root.Add<Kind>().lifeTime = seconds;
                Emitters emitters(root);
                compose(emitters);
            }};
}

void MuzzleBlast(Emitters& add, float power) {
    // Power scales the size of smoke, flame and flash and the speed of the smoke, but not the
    // particle counts. At 1.3 the smoke size is 16.9 and its top speed 39, against 13 and 30 for
    // the basic shot.
    auto& smoke = add.Smoke(4, 13 * power, Emitters::PowderSmoke, Math::Forward, 30 * power);
    smoke.direction = {0, 0.12f, 1};
    smoke.cone = 11;
    smoke.drag = 2.4f;
    smoke.lifetime = {2, 3.6f};
    auto& flame = add.Fireball(5, 3.2f * power);
    flame.direction = Math::Forward;
    flame.cone = 6;
    flame.speed = {10, 55};
    flame.lifetime = {0.14f, 0.26f};
    add.Flash(13 * power);
    add.Sparks(5, 42, Math::Forward, 16);
}

void Splash(Emitters& add, float height) {
    add.Plume(Math::RoundToInt(height * 1.3f), height);
    // A lower, wider crown around the main column: for a height of 11 it rises to about 6, with
    // its cone opened from Plume's 9 to 42.
    add.Plume(5, height * 0.55f).cone = 42;
    add.Ripple(height * 1.5f, 2.8f);
}

void Explosion(Emitters& add, float size) {
    add.Smoke(5, size * 3, Emitters::Soot, Math::Up, size * 3);
    add.Fireball(8, size);
    add.Flash(size * 5);
    add.Sparks(14, size * 7);
}

void HullHit(Emitters& add) {
    add.Smoke(3, 9, Color::Hex(0xc9b79c, 0.75f), Rebound, 8);
    add.Debris(14, 2.8f, Emitters::Wood, Rebound, 24);
    add.Flash(11);
    add.Fireball(3, 2.4f).lifetime = {0.15f, 0.3f};
}

void SailHit(Emitters& add) {
    add.Smoke(2, 6, Canvas.WithAlpha(0.6f), Math::Forward, 9);
    auto& rags = add.Debris(10, 2.2f, Canvas, Math::Forward, 15);
    // Scales the gravity that Debris has already set, from -19 to -5.7, so it must follow that
    // call. Together with the stronger drag it makes the cloth flutter down where wood would drop.
    rags.acceleration *= 0.3f;
    rags.drag = 1.8f;
    rags.lifetime = {1.4f, 2.4f};
}

/// The magazine goes up, the wreck burns, and the sea boils over it.
void ShipDeath(Emitters& add, float length) {
    const Vec3 deck(2, 1.5f, length * 0.28f);
    // The origin steps down as the recipe goes on, and each ingredient takes the value current
    // when it is added. For a length of 34 the blasts start at 4.76, the blaze at 2.38 and the
    // foam at 0.
    add.origin = Math::Up * length * 0.14f;
    // Both waves are added at once, and the second is only held back by its delay of 0.55 seconds.
    for (float delay : {0.f, 0.55f}) {
        auto& fire = add.Fireball(12, length * 0.27f);
        auto& smoke = add.Smoke(6, length * 0.7f, Emitters::Soot, Math::Up, 48);
        auto& wreckage = add.Debris(24, 5, Emitters::Wood.Scaled(0.7f), Math::Up, 36);
        for (auto* part : {&fire, &smoke, &wreckage}) {
            part->delay = delay;
            part->area = deck;
        }
        fire.lifetime = {0.6f, 1.2f};
        smoke.lifetime = {2.5f, 4.5f};
        wreckage.lifetime = {2, 3.2f};
    }
    add.Flash(length * 1.3f).lifetime = {0.3f};
    add.Sparks(30, 55);
    add.origin /= 2;
    add.Blaze(deck, 6);
    // Back to the root's own height before the foam; otherwise the ring and the patches would hang
    // above the water.
    add.origin = {};
    add.Ripple(length * 2, 4);
    // The delay of 1, the duration of 10 and the longest life of 3.5 seconds add up to 14.5, which
    // fits the 15 seconds given to the death effects. Lengthening any of them means raising that
    // number too.
    add.Add({.delay = 1,
             .rate = 3.5f,
             .duration = 10,
             .area = {4, 0, length * 0.4f},
             .lifetime = {2.5f, 3.5f},
             .size = {5, 9},
             .growth = 2.2f,
             .spin = 12,
             .fadeIn = 0.15f,
             .facing = ParticleFacing::Up},
            add.palette.foamPatch);
}

void Repair(Emitters& add, float length) {
    // The steady rate follows the ship's length, so a longer hull is not covered more thinly: 34
    // gives about 24 particles a second, 53 about 37. Emission and the longest life together last
    // 2.9 seconds, within the effect's 3.
    add.Add({.burst = 8,
             .rate = length * 0.7f,
             .duration = 1.5f,
             .area = {length * 0.16f, 2.5f, length * 0.45f},
             .speed = {4, 9},
             .lifetime = {0.8f, 1.4f},
             .size = {1.3f, 2.4f},
             .growth = 0.5f,
             .startColor = Color::Hex(0x8dffa8),
             .endColor = Color::Hex(0xfff0a0),
             .fadeIn = 0.2f,
             .facing = ParticleFacing::Velocity},
            add.palette.glow, Math::Up * 5.f);
}

}  // namespace

std::shared_ptr<EffectsViewData> MakeBattleEffects() {
    auto effects = std::make_shared<EffectsViewData>();
    effects->shootBasic = Effect("FX_Shoot", 4, [](Emitters& add) { MuzzleBlast(add, 1); });
    effects->shootPremium = Effect("FX_Shoot_Premium", 4, [](Emitters& add) { MuzzleBlast(add, 1.3f); });
    effects->splashSmall = Effect("FX_Splash_Small", 3, [](Emitters& add) { Splash(add, 5); });
    effects->splashBig = Effect("FX_Splash_Big", 3, [](Emitters& add) { Splash(add, 11); });
    effects->hitGround = Effect("FX_Hit_Ground", 3, [](Emitters& add) {
        add.Smoke(5, 10, Color::Hex(0xcdb993, 0.85f), Math::Up, 12);
        add.Debris(10, 1.5f, Color::Hex(0x75685a), Math::Up, 20);
    });
    effects->shipCollide = Effect("FX_Ship_Collide", 3, [](Emitters& add) {
        add.Debris(22, 2.6f, Emitters::Wood, Math::Up, 24).area = {6, 2, 6};
        add.Plume(12, 8).area = {8, 0, 8};
        add.Ripple(44, 2.8f);
    });
    effects->shipSpawned = Effect("FX_Ship_Spawned", 4, [](Emitters& add) {
        add.Smoke(8, 24, Color().WithAlpha(0.55f)).area = {10, 4, 14};
        add.Ripple(75, 3.5f);
    });
    // The duration is infinite, so these emitters never run out by themselves, unlike those of the
    // timed effects. It is also the one effect here built on ShipFireEffect instead of BaseEffect.
    effects->hullsFire =
        Effect<ShipFireEffect>("FX_Hull_Fire", 0, [](Emitters& add) { add.Blaze({0.9f, 0, 1.2f}, Math::Infinity); });

    effects->hitHullsNormal = Effect("FX_Hit_Hull", 3, HullHit);
    effects->hitHullsBomb = Effect("FX_Hit_Hull_Bomb", 3, [](Emitters& add) {
        HullHit(add);
        Explosion(add, 5.5f);
    });
    effects->hitSailsNormal = Effect("FX_Hit_Sails", 3, SailHit);
    effects->hitSailsBomb = Effect("FX_Hit_Sails_Bomb", 3, [](Emitters& add) {
        SailHit(add);
        Explosion(add, 4.5f);
    });

    // The lengths 34, 43 and 53 appear again in the heal effects below, so a change to a class's
    // length belongs in both places.
    effects->deathCorvette = Effect("FX_Death_Corvette", 15, [](Emitters& add) { ShipDeath(add, 34); });
    effects->deathFrigate = Effect("FX_Death_Frigate", 15, [](Emitters& add) { ShipDeath(add, 43); });
    effects->deathShipOfLine = Effect("FX_Death_ShipOfLine", 15, [](Emitters& add) { ShipDeath(add, 53); });
    effects->healCorvette = Effect("FX_Heal_Corvette", 3, [](Emitters& add) { Repair(add, 34); });
    effects->healFrigate = Effect("FX_Heal_Frigate", 3, [](Emitters& add) { Repair(add, 43); });
    effects->healShipOfLine = Effect("FX_Heal_ShipOfLine", 3, [](Emitters& add) { Repair(add, 53); });
    return effects;
}

}  // namespace Quorvane
