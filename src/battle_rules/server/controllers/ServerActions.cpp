/*
 * Carries out shots, hits and consumables on the ships of the world and tells the players the
 * outcome. A shot is recorded with the time at which it runs out, and a later hit counts only if
 * the shooter's entity accepts that ammunition at that moment. Hit ends in UpdateHealth, which
 * reports health, statistics and sinking in that order. SendStats and SendSpawn also serve the
 * handlers of ramming and ship choice.
 */
#include "battle_rules/server/controllers/ServerActions.h"

#include "battle_rules/contracts/Saturate.h"

namespace Moravel::Plugin {

// False means that nothing was fired: the player is dead, the settings lack this ammunition, or
// the entity refused the shot.
bool ServerActions::Shoot(std::uint8_t playerId, Enums::Broadside broadside, CannonballType ammo) {
    const auto player = ServerWorld.RequirePlayer(playerId);
    const Cannonball* ball = ServerWorld.FindCannonball(ammo);
    if (!player->IsAlive || !ball) return false;
    const int now = ServerWorld.Now();
    // The last argument is the end of the ball's flight, which depends on the ship too. The
    // saturating sum stays at the limit where a plain one could wrap to a time in the past.
    return player->Shoot(broadside, ammo, now, SaturatingAdd(now, ball->GetTtl(*player->Ship)));
}

// The part that the client reports has no name here because it plays no role in the result.
void ServerActions::Hit(std::uint8_t playerId, std::uint8_t targetPlayerId, PartType, std::int16_t distance,
                        CannonballType ammo) {
    const auto shooter = ServerWorld.GetPlayer(playerId);
    if (!shooter || !shooter->CanHit(ammo, ServerWorld.Now())) return;
    const auto target = ServerWorld.GetPlayer(targetPlayerId);
    // A wreck cannot be hit again, and allies take no damage from guns, though they do from
    // ramming. The team test also stops a player from hitting itself.
    if (!target || target->Ship->Hull.Health < 1 || target->Team == shooter->Team) return;

    const bool wasAlive = target->IsAlive;
    if (const Cannonball* ball = ServerWorld.FindCannonball(ammo))
        shooter->Strike(*target, *ball, distance, ServerWorld.Now());
    // A repair that runs on in a wreck must not raise it, to be sunk and credited again.
    target->IsAlive = target->IsAlive && wasAlive;
    // Runs even when the settings lack this ammunition; the players then get unchanged values.
    UpdateHealth(playerId, targetPlayerId, wasAlive, *shooter, *target);
}

bool ServerActions::Consume(std::uint8_t playerId, ConsumeType consume) {
    const auto player = ServerWorld.RequirePlayer(playerId);
    // Clients animate a repair from this value.
    if (consume == ConsumeType::Plank) {
        // Sent before the consumable is applied, so it carries the hull from which the repair
        // starts, and it goes out even if the consumable is then refused.
        EventDispatcher.Health(playerId, playerId, PartType::Hull, player->GetHullHealth(ServerWorld.Now()));
    } else if (consume == ConsumeType::Sailcloth) {
        EventDispatcher.Health(playerId, playerId, PartType::Sail, player->Ship->Sail.GetHealth(ServerWorld.Now()));
    }
    // A refusal raises no OnConsume, so that event always stands for a consumable really used.
    if (!player->ApplyConsume(ServerWorld, consume)) return false;
    EventDispatcher.OnConsume(playerId, ServerWorld.Now(), consume);
    return true;
}

void ServerActions::UpdateHealth(std::uint8_t playerId, std::uint8_t targetId, bool targetAlive, PlayerEntity& attacker,
                                 PlayerEntity& target) {
    const int now = ServerWorld.Now();
    const int hull = target.GetHullHealth(now);
    // Only the step from alive to dead counts, so a target that was dead before the hit brings no
    // second kill.
    const bool sank = targetAlive && !target.IsAlive;
    EventDispatcher.Health(playerId, targetId, PartType::Sail, target.Ship->Sail.GetHealth(now));
    EventDispatcher.Health(playerId, targetId, PartType::Hull, hull);

    // Counted and sent before Destroy, which can bring on the end of the battle before it returns;
    // a kill added later could miss the stored result.
    if (sank) ++attacker.Statistics->Kills;
    SendStats(playerId, attacker);
    if (sank) EventDispatcher.Destroy(playerId, targetId);
}

void ServerActions::SendStats(std::uint8_t playerId, const PlayerEntity& player) {
    EventDispatcher.Stats(playerId, player.Statistics->Damage, player.Statistics->Kills);
}

void ServerActions::SendSpawn(int playerId) {
    const auto player = ServerWorld.RequirePlayer(playerId);
    // `value` throws if the map has no position for this player, and then no spawn is announced.
    EventDispatcher.Spawn(static_cast<std::uint8_t>(playerId), player, player->Index,
                          ServerWorld.Map.GetPosition(playerId).value());
}

}  // namespace Moravel::Plugin
