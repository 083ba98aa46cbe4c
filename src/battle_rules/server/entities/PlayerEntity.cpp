/*
 * Works out what shots, hits and repairs do to one participant. Shots and hit checks go to the
 * guns, which are rebuilt with each change of ship, while damage lands on the ship's sail and
 * hull, and hull damage alone decides whether the participant lives. A human's entity adds stocks
 * and repair cooldowns on top, and asks the guns last, after the stock is paid.
 */
#include "battle_rules/server/entities/PlayerEntity.h"

#include <stdexcept>

#include "battle_rules/contracts/Saturate.h"
#include "battle_rules/server/entities/ServerWorld.h"

namespace Moravel::Plugin {
namespace {

const ShipEntity& Required(const std::shared_ptr<ShipEntity>& ship) {
    if (!ship) throw std::invalid_argument("A participant needs a ship");
    return *ship;
}

template <class Stock>
std::shared_ptr<Stock> OrEmpty(std::shared_ptr<Stock> stock) {
    return stock ? std::move(stock) : std::make_shared<Stock>();
}

bool TakeOne(int& stock) {
    if (stock <= 0) return false;
    --stock;
    return true;
}

// Shared by planks and sailcloth, each with its own stock and timer. The timer is checked before
// the stock, so a repair that comes too early costs nothing. The wait covers the repair itself
// plus the reload: with a duration of 5 s and a reload of 10 s, one begun at 20000 allows the next
// from 35000.
bool Repair(DamagedEntity& part, int& stock, int& nextUseTime, const ConsumableResource& resource, int now) {
    if (now < nextUseTime || !TakeOne(stock)) return false;
    const double duration = resource.Duration * 1000.0;
    nextUseTime = Saturate(now + duration + resource.Reload * 1000.0);
    part.Restore(resource.Amount, now, Saturate(duration));
    return true;
}

}  // namespace

// `Ship` is declared before `_guns` in the base class part, so it is already set when the guns are
// built from it. A null ship throws here, before an entity exists.
PlayerEntity::PlayerEntity(std::shared_ptr<ShipEntity> ship, bool isBot)
    : Ship(std::move(ship)), IsBot(isBot), _guns(Required(Ship)) {}

bool PlayerEntity::Shoot(Enums::Broadside broadside, CannonballType ammo, int now, int ttl) {
    return _guns.Shoot(broadside, ammo, now, ttl);
}

bool PlayerEntity::ApplyConsume(const ServerWorld&, ConsumeType) {
    return false;
}

bool PlayerEntity::CanHit(CannonballType cannonball, int now) {
    return _guns.CanHit(cannonball, now);
}

void PlayerEntity::SetShip(std::shared_ptr<ShipEntity> ship) {
    // The check comes first, so a null ship throws while the old ship and guns are still in place.
    // `IsAlive` and the statistics are left as they were.
    _guns = GunsEntity(Required(ship));
    Ship = std::move(ship);
}

int PlayerEntity::GetDamage(CannonballType ammo, double ratio) {
    const int damage = DamageOf(ammo, ratio);
    UpdateStatistics(damage);
    return damage;
}

// Rounds down and never goes below zero: a gun damage of 50 at a ratio of 0.25 gives 12, and a
// negative ratio gives 0.
int PlayerEntity::DamageOf(CannonballType ammo, double ratio) const {
    return std::max(0, Saturate(std::floor(Ship->GunsFor(ammo).Damage * ratio)));
}

void PlayerEntity::UpdateStatistics(int damage) {
    Statistics->Damage = SaturatingAdd(Statistics->Damage, damage);
}

bool PlayerEntity::TakeHullDamage(Harm harm) {
    IsAlive = Ship->Hull.TakeDamage(harm);
    return IsAlive;
}

// Sail damage leaves `IsAlive` alone, so a ship with ruined sails still counts as afloat.
bool PlayerEntity::TakeDamage(PartType part, Harm harm) {
    if (part == PartType::Hull) return TakeHullDamage(harm);
    Ship->Sail.TakeDamage(harm);
    return IsAlive;
}

// The ratio comes from this entity's own ship and is shared by both parts, but each part is
// rounded down by itself. The credit is the computed damage, whatever health the target had left.
void PlayerEntity::Strike(PlayerEntity& target, const Cannonball& ball, std::int16_t distance, int now) {
    const double ratio = ball.GetDistanceRatio(*Ship, distance);
    target.TakeDamage(PartType::Sail, {now, GetDamage(ball.Type, ratio * (ball.DamagePercentage.Sail / 100))});
    target.TakeDamage(PartType::Hull, {now, GetDamage(ball.Type, ratio * (ball.DamagePercentage.Hull / 100))});
}

void PlayerEntity::StrikeUncredited(PlayerEntity& target, const Cannonball& ball, std::int16_t distance,
                                    int now) const {
    const double ratio = ball.GetDistanceRatio(*Ship, distance);
    target.TakeDamage(PartType::Sail, {now, DamageOf(ball.Type, ratio * (ball.DamagePercentage.Sail / 100))});
    target.TakeDamage(PartType::Hull, {now, DamageOf(ball.Type, ratio * (ball.DamagePercentage.Hull / 100))});
}

ActorEntity::ActorEntity(std::shared_ptr<ShipEntity> ship, std::shared_ptr<Contracts::Ammo> ammo,
                         std::shared_ptr<Contracts::Consumables> consumables, std::shared_ptr<Contracts::Buffs> buffs)
    : PlayerEntity(std::move(ship), false),
      Ammo(OrEmpty(std::move(ammo))),
      Consumables(OrEmpty(std::move(consumables))),
      Buffs(OrEmpty(std::move(buffs))) {}

bool ActorEntity::Shoot(Enums::Broadside broadside, CannonballType ammo, int now, int ttl) {
    // The bomb stays spent even when no cannon is loaded.
    if (ammo == CannonballType::Bomb && !TakeOne(Ammo->Bomb)) return false;
    // Other ammunition has no stock and comes straight here. With no bomb left the guns are not
    // asked, so no reload starts.
    return PlayerEntity::Shoot(broadside, ammo, now, ttl);
}

bool ActorEntity::ApplyConsume(const ServerWorld& serverWorld, ConsumeType type) {
    if (!IsAlive) return false;
    // Throws when the battle has no template at this index, even for the speed buff, which uses
    // nothing from it.
    const ConsumableResource& resource = serverWorld.Consumables.at(static_cast<std::size_t>(type));
    const int now = serverWorld.Now();
    switch (type) {
        case ConsumeType::Plank: return Repair(Ship->Hull, Consumables->Plank, _nextPlankTime, resource, now);
        case ConsumeType::Sailcloth:
            return Repair(Ship->Sail, Consumables->Sailcloth, _nextSailclothTime, resource, now);
        // A speed buff has no cooldown here; the stock is its one limit.
        case ConsumeType::SpeedBuff: return TakeOne(Consumables->SpeedBuff);
    }
    return true;
}

void ActorEntity::SetShip(std::shared_ptr<ShipEntity> ship) {
    // Goes first so that a null ship throws before the cooldowns are cleared.
    PlayerEntity::SetShip(std::move(ship));
    _nextPlankTime = 0;
    _nextSailclothTime = 0;
}

BattleResult ActorEntity::MakeResult(int mode) const {
    return {{.Ship = Ship->Id, .Mode = mode, .Statistics = *Statistics}, *Ammo, *Consumables, *Buffs};
}

}  // namespace Moravel::Plugin
