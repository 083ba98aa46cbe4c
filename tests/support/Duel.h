#pragma once

#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "core/Layers.h"
#include "game/App.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Quorvane {

/// Stops a ship where she is put, heading `yaw` degrees from north.
inline void Moor(Ship& ship, Vec3 position, float yaw = 0) {
    ship.StopShip();
    ship.GetNode().Require<Rigidbody>().angularVelocity = {};
    ship.GetNode().SetPosition(position);
    ship.GetNode().SetEulerAngles({0, yaw, 0});
}

struct Duellists {
    Ref<Ship> own, enemy;
};

/// Clears a started battle for a duel: land gives way, every bot stops and is moored in a row out of the way, and the
/// player lies at the origin heading north with an enemy abeam to starboard, `distance` metres off.
inline Duellists ClearForDuel(float distance) {
    for (Collider* collider : Host().FindAll<Collider>()) {
        if (collider->GetNode().Layer() == Layers::Ground) collider->SetComponentEnabled(false);
    }
    Duellists duel{.own = App::PlayersHolder().SelfShip()};
    for (float north = -300; const auto& ship : App::PlayersHolder().AllShips()) {
        ship->Player()->SetState(BotState::Stopped);
        if (ship->IsEnemyToSelf()) duel.enemy = ship;
        Moor(*ship, {-400, 0, north += 70});
    }
    if (duel.own && duel.enemy) {
        Moor(*duel.own, {});
        Moor(*duel.enemy, {distance, 0, 0});
    }
    return duel;
}

}  // namespace Quorvane
