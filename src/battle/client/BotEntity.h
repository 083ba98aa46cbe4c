#pragma once

#include "battle_rules/server/entities/PlayerEntity.h"

namespace Client::Battle {

/// What the mirror world keeps for every ship but the local player's, a bot's or a human's. It tracks reloads and
/// shots in the air, and has no stocks.
class BotEntity final : public Moravel::Plugin::PlayerEntity {
public:
    explicit BotEntity(std::shared_ptr<Contracts::ShipEntity> ship) : PlayerEntity(std::move(ship), false) {}
};

}  // namespace Client::Battle
