#pragma once

#include <vector>

#include "core/Game.h"

namespace Quorvane {

class Bot;
class Player;
class Ship;
struct BotEnemyStats;

/// The participants and the ships of the current battle.
// TODO: only what ships and bots ask of the registry is here.
class PlayersHolder : public Lifetime {
public:
    Event<Ship&> ShipAdded;

    void DespawnAllShips() {}
    Player* SelfPlayer() const { return _player.Get(); }
    Ship* SelfShip() const { return _ship.Get(); }
    std::vector<Ref<Player>> Enemies() const { return {}; }
    bool IsSelf(const Ship& ship) const { return _ship == &ship; }
    bool AreEnemies(int playerId, int targetPlayerId) const { return false; }
    /// Appends the bot's enemies that are afloat.
    void FillEnemies(std::vector<BotEnemyStats>& allEnemies, const Bot& bot) const {}
    std::vector<Ref<Ship>> GetPlayersHostileShips(const Player& player) const { return {}; }

private:
    Ref<Player> _player;
    Ref<Ship> _ship;
};

}  // namespace Quorvane
