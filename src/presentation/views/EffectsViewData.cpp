/*
 * Chooses a template by the kind of event, takes an instance from its pool and starts it. Effects
 * at a fixed spot go through `PlayAt`; those that should move with something are spawned beneath a
 * parent node. Each spawner returns the running effect, which puts itself away when its lifetime
 * is above 0 and otherwise plays until the caller calls `Deinit`.
 */
#include "presentation/views/EffectsViewData.h"

#include "core/boot/Boot.h"

namespace Quorvane {
namespace {

using Contracts::ShipCategory;

// `lookDir` must not be zero, which `BaseEffect::Init` logs as an error; effects without a
// direction of their own use the default.
BaseEffect& PlayAt(const ObjectTemplate& source, Vec3 pos, Vec3 lookDir = Math::Forward) {
    return Boot::Spawn(source).Require<BaseEffect>().Init(pos, lookDir);
}

// Returns one of the references passed in, so the templates must outlive the result. Here they are
// members of the view data.
const ObjectTemplate& ByCategory(ShipCategory category, const ObjectTemplate& light, const ObjectTemplate& medium,
                                 const ObjectTemplate& heavy) {
    switch (category) {
        case ShipCategory::Light: return light;
        case ShipCategory::Medium: return medium;
        case ShipCategory::Heavy: return heavy;
        // Thrown before anything is spawned, so a bad category leaves no instance outside its
        // pool.
        default: throw std::invalid_argument(fmt::format("Unknown Ship Category \"{}\"", EnumName(category)));
    }
}

}  // namespace

Routine EffectsViewData::Init() const {
    // Pointers to the members, which spares copying the templates but means that this object must
    // stay alive and in place until the routine has finished.
    const std::array inOrder{&shootBasic,    &shootPremium,   &splashSmall,     &splashBig,      &hitGround,
                             &hullsFire,     &hitHullsNormal, &hitHullsBomb,    &hitSailsNormal, &hitSailsBomb,
                             &deathCorvette, &deathFrigate,   &deathShipOfLine, &shipCollide,    &shipSpawned,
                             &healCorvette,  &healFrigate,    &healShipOfLine};
    for (const ObjectTemplate* source : inOrder) {
        Boot::PreSpawn(*source);
        // Spreads the cost of filling the pools: the 18 templates take 18 frames instead of one
        // long one.
        co_await Wait::NextFrame();
    }
}

BaseEffect& EffectsViewData::SpawnShoot(Vec3 pos, Vec3 lookDir, bool premium) const {
    return PlayAt(premium ? shootPremium : shootBasic, pos, lookDir);
}

BaseEffect& EffectsViewData::SpawnShoot(Node& parent, Vec3 lookDir, bool premium) const {
    // Being a child, the flash follows the parent after the shot; `Init` sets only its starting
    // position and direction.
    return Boot::Spawn(parent, premium ? shootPremium : shootBasic)
        .Require<BaseEffect>()
        .Init(parent.Position(), lookDir);
}

BaseEffect& EffectsViewData::SpawnSplash(Vec3 pos, bool big) const {
    return PlayAt(big ? splashBig : splashSmall, pos);
}

BaseEffect& EffectsViewData::SpawnHitGround(Vec3 pos) const {
    return PlayAt(hitGround, pos);
}

ShipFireEffect& EffectsViewData::SpawnHullsFire(Node& parent) const {
    auto& fire = Boot::Spawn(parent, hullsFire).Require<ShipFireEffect>();
    // Called on its own line because `Init` returns a `BaseEffect`, while the caller needs the
    // `ShipFireEffect` to set its fire place. No position is given, so the fire plays where the
    // spawn put it under its parent.
    fire.Init();
    return fire;
}

BaseEffect& EffectsViewData::SpawnHitHulls(Vec3 pos, Vec3 lookDir, bool bomb) const {
    return PlayAt(bomb ? hitHullsBomb : hitHullsNormal, pos, lookDir);
}

BaseEffect& EffectsViewData::SpawnHitSails(Vec3 pos, Vec3 lookDir, bool bomb) const {
    return PlayAt(bomb ? hitSailsBomb : hitSailsNormal, pos, lookDir);
}

BaseEffect& EffectsViewData::SpawnShipCollideEffect(Vec3 pos, Vec3 lookDir) const {
    return PlayAt(shipCollide, pos, lookDir);
}

BaseEffect& EffectsViewData::SpawnShipSpawnedEffect(Vec3 pos, Vec3 lookDir) const {
    return PlayAt(shipSpawned, pos, lookDir);
}

BaseEffect& EffectsViewData::SpawnShipDeath(Vec3 pos, Vec3 lookDir, ShipCategory category) const {
    // A medium ship, for example, gets `deathFrigate`. The effect is not tied to the ship's node,
    // so it can play on after the ship is removed.
    return PlayAt(ByCategory(category, deathCorvette, deathFrigate, deathShipOfLine), pos, lookDir);
}

BaseEffect& EffectsViewData::SpawnShipHeal(Node& parentShipTransform, ShipCategory category) const {
    const auto& source = ByCategory(category, healCorvette, healFrigate, healShipOfLine);
    // Plays as a child of the ship and so moves with her, keeping the pose it was spawned with.
    return Boot::Spawn(parentShipTransform, source).Require<BaseEffect>().Init();
}

}  // namespace Quorvane
