#pragma once

#include <memory>

#include "battle_rules/contracts/BattleResult.h"
#include "battle_rules/server/entities/GunsEntity.h"

namespace Moravel::Plugin {

using namespace Contracts;

class ServerWorld;

/// One participant of a battle. Times are on the battle clock.
class PlayerEntity {
public:
    std::shared_ptr<ShipEntity> Ship;  // Never null. Change it through SetShip.
    std::shared_ptr<BattleStatistics> Statistics = std::make_shared<BattleStatistics>();
    int Index = 0;  // The spawn slot.
    Contracts::Team Team{};
    bool IsAlive = true;
    bool IsBot;

    virtual ~PlayerEntity() = default;

    /// Whether a gun was loaded. `ttl` is the time at which the ball is spent.
    virtual bool Shoot(Enums::Broadside broadside, CannonballType ammo, int now, int ttl);
    /// Only a human's entity ever accepts.
    virtual bool ApplyConsume(const ServerWorld& serverWorld, ConsumeType type);
    /// Uses up one shot of that kind that is still in the air.
    virtual bool CanHit(CannonballType cannonball, int now);
    /// Forgets every reload and every shot in the air.
    virtual void SetShip(std::shared_ptr<ShipEntity> ship);

    /// The damage that `ratio` of one hit does. It is added to this entity's statistics.
    int GetDamage(CannonballType ammo, double ratio);
    /// The same damage, credited to nobody.
    int DamageOf(CannonballType ammo, double ratio) const;
    void UpdateStatistics(int damage);
    int GetHullHealth(int now) { return Ship->Hull.GetHealth(now); }
    /// Both return whether the ship is still afloat.
    bool TakeHullDamage(Harm harm);
    bool TakeDamage(PartType part, Harm harm);

    /// Damages the target's sails, then its hull, with one ball from this entity's guns, and credits that damage.
    void Strike(PlayerEntity& target, const Cannonball& ball, std::int16_t distance, int now);
    /// The same harm, credited to nobody: a client's mirror of the battle shows a hit at once, but only the rules'
    /// totals count, for they alone know which reports they accepted.
    void StrikeUncredited(PlayerEntity& target, const Cannonball& ball, std::int16_t distance, int now) const;

protected:
    PlayerEntity(std::shared_ptr<ShipEntity> ship, bool isBot);

private:
    GunsEntity _guns;
};

/// A human's entity. It spends the three stocks in place.
class ActorEntity : public PlayerEntity {
public:
    std::shared_ptr<Contracts::Ammo> Ammo;
    std::shared_ptr<Contracts::Consumables> Consumables;
    std::shared_ptr<Contracts::Buffs> Buffs;

    /// A missing stock counts as an empty one.
    ActorEntity(std::shared_ptr<ShipEntity> ship, std::shared_ptr<Contracts::Ammo> ammo,
                std::shared_ptr<Contracts::Consumables> consumables, std::shared_ptr<Contracts::Buffs> buffs);

    bool Shoot(Enums::Broadside broadside, CannonballType ammo, int now, int ttl) override;
    bool ApplyConsume(const ServerWorld& serverWorld, ConsumeType type) override;
    void SetShip(std::shared_ptr<ShipEntity> ship) override;

    /// The score and the stocks as they stand.
    BattleResult MakeResult(int mode) const;

private:
    int _nextPlankTime = 0;
    int _nextSailclothTime = 0;
};

/// A bot's entity. A client steers it, and reports its shots in its name.
class BotEntity : public PlayerEntity {
public:
    int respawns = 0;
    int health;  // The full hull health that it was given.

    explicit BotEntity(std::shared_ptr<ShipEntity> ship)
        : PlayerEntity(std::move(ship), true), health(Ship->Hull.Health) {}

    void DecrementAvailableSpawns() { --respawns; }
};

}  // namespace Moravel::Plugin
