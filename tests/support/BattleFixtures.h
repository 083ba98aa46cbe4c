/*
 * Builds the ships, settings and messages of a battle from one set of numbers, so that a test can
 * reckon its results by hand. The input and the settings both take their ships from MakeShip, and
 * the shot and hit builders pass through From, which stamps the sender on them.
 */
#pragma once

#include "battle_rules/contracts/Resolvers.h"

/// Small, round numbers for a battle: a ball does 100 to the hull and 50 to the sails, and a hull holds 300.
namespace BattleFixtures {

using namespace Contracts;

// Category and rank are only recorded: a Heavy ship gets the same hull, sails and guns as a Light
// one. The left side has 4 cannon and the right 2, so the two sides can be told apart.
inline ShipEntity MakeShip(int id, ShipCategory category = ShipCategory::Medium, int rank = 1) {
    ShipEntity ship{.Id = id, .Category = category, .Rank = rank};
    ship.Hull.Health = 300;
    ship.Sail.Durability = 200;
    ship.Sail.MaxSpeed = 5;
    ship.Main = {{.MaxRange = 300, .EffectiveRange = 100, .Damage = 100, .Reload = 5}};
    ship.Support = {{.MaxRange = 100, .EffectiveRange = 50, .Damage = 10, .Reload = 1}};
    ship.FiringSectors.Left.CannonCount = 4;
    ship.FiringSectors.Right.CannonCount = 2;
    return ship;
}

/// Ships 11, 12 and 13, of which `spawns` may be sailed.
inline BattleInput MakeInput(int spawns = 1) {
    // Ammo and consumables are allocated anew on each call, so no two inputs share them.
    return {.Ships = {MakeShip(11), MakeShip(12), MakeShip(13)},
            .Ammo = std::make_shared<Ammo>(Ammo{2}),
            .Consumables = std::make_shared<Consumables>(Consumables{2, 2, 1}),
            .AvailableSpawns = spawns};
}

inline BattleSettingsResponse MakeSettings(int maxPlayers) {
    BattleSettingsResponse settings;
    settings.Consumables = {{"plank", 10, 5, 100}, {"sailcloth", 10, 5, 100}, {"speed", 10, 5, 20}};
    for (const auto type : {CannonballType::Support, CannonballType::Normal, CannonballType::Bomb}) {
        // Of an effective damage of 100, the percentages 100 and 50 give the 100 to the hull and
        // 50 to the sails.
        settings.Cannonballs.push_back(
            {.Type = type, .Speed = 100, .MinDamage = 40, .EffectiveDamage = 100, .DamagePercentage = {100, 50}});
    }
    for (const auto category : {ShipCategory::Light, ShipCategory::Medium, ShipCategory::Heavy}) {
        settings.Fleet.push_back({{1, category, MakeShip(100 + static_cast<int>(category), category)}});
    }
    // The first point tells the ways of making whole numbers apart: cutting off gives 12 and -3,
    // rounding 13 and -4, flooring 12 and -4.
    settings.Map.SpawnPoints = {{12.9f, -3.7f}, {50, 50}};
    settings.Mode = {.Bots = true,
                     .MatchTime = 600,
                     .MaxPlayers = maxPlayers,
                     .GatheringTime = 10,
                     .LoadingTime = 15,
                     .StartTime = 3,
                     .Fleet = {2, 2, 1}};
    settings.Collision.Broadside = {.Left = 25, .Right = 25, .Front = 8, .Back = 15};
    // Each maximum is just 1 above its minimum, so a value picked between them is known closely.
    settings.BattleSettings = {{.DurationMin = 20, .DurationMax = 21, .CooldownMin = 10, .CooldownMax = 11}};
    return settings;
}

// Works on its own copy and returns it. The id is narrowed to a byte, so it must lie within 0 to
// 255; 256 would become 0.
template <class Message>
Message From(int playerId, Message message) {
    message.PlayerId = static_cast<std::uint8_t>(playerId);
    return message;
}

inline ShootEvent Shot(int shooter, CannonballType ammo = CannonballType::Normal) {
    return From(shooter, ShootEvent{.Broadside = Enums::Broadside::Left, .AmmoType = ammo});
}

// The default distance of 10 is inside the effective range of both the main guns (100) and the
// support guns (50) of MakeShip.
inline HitEvent Hit(int shooter, int target, CannonballType ammo = CannonballType::Normal, std::int16_t distance = 10) {
    return From(
        shooter,
        HitEvent{.TargetPlayerId = static_cast<std::uint8_t>(target), .ShotDistance = distance, .AmmoType = ammo});
}

/// Bow against side.
inline CollisionEvent Ram(int attacker, int target, float speed) {
    // Both ships are named in the event's own fields, so it does not go through From.
    return {.AttackerId = static_cast<std::uint8_t>(attacker),
            .AttackerHullPart = HullPartType::Front,
            .TargetId = static_cast<std::uint8_t>(target),
            .TargetHullPart = HullPartType::Left,
            .AttackerSpeed = speed};
}

inline ConsumeEvent Use(ConsumeType type) {
    ConsumeEvent event;
    event.ConsumeType = type;
    return event;
}

/// The room event code that a message travels under.
template <class Message>
constexpr std::uint8_t CodeOf() {
    // Settled at compile time, so a message that is no Operation needs no Code of its own; all
    // such messages share one event code.
    if constexpr (std::derived_from<Message, Operation>) {
        return Message::Code;
    } else {
        return BattleOperations::GameplayEvent;
    }
}

}  // namespace BattleFixtures
