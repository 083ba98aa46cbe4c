#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle_rules/contracts/Position.h"
#include "core/Game.h"

namespace Moravel::Plugin {
class PlayerEntity;
}

namespace Quorvane {

class Bot;
class Player;
class Ship;
struct BotEnemyStats;

/// What the referee said when it put a participant on the water.
struct PlayerSpawnData {
    std::shared_ptr<Moravel::Plugin::PlayerEntity> PlayerEntity;
    Contracts::Position SpawnPos;
    int SpawnIndex = 0;
};

/// The participants and the ships of the current battle. Participants, their entities and their ships arrive by three
/// roads and in any order; here they are put together.
class PlayersHolder : public Lifetime {
public:
    using Players = std::vector<Ref<Player>>;
    using Ships = std::vector<Ref<Ship>>;

    /// For everyone when the loading begins, and for each bot that comes later.
    Event<Player&> TeammatesAdded, EnemiesAdded;
    /// A ship was bound to its participant.
    Event<Ship&> ShipAdded;
    Event<> ShipsStarted;

    PlayersHolder();

    const Players& AllPlayers() const { return _allPlayers; }
    /// Both have the light ships first. The local player is one of the teammates.
    const Players& Teammates() const { return _teammates; }
    const Players& Enemies() const { return _enemies; }
    /// Sunk ships stay until the battle ends.
    const Ships& AllShips() const { return _allShips; }
    /// These four may be null. A ship is the participant's latest, afloat or sunk.
    Player* SelfPlayer() const { return _player.Get(); }
    Ship* SelfShip() const { return _ship.Get(); }
    Player* GetPlayerByID(int id) const;
    Ship* GetShipByID(int targetPlayerId) const;

    bool IsSelf(const Ship& ship) const { return _ship == &ship; }
    /// False when either is unknown.
    bool AreEnemies(int playerId, int targetPlayerId) const;
    /// Appends the bot's enemies that are afloat.
    void FillEnemies(std::vector<BotEnemyStats>& allEnemies, const Bot& bot) const;
    Ships GetPlayersHostileShips(const Player& player) const;

    /// Hands the entity to the participant, now or when it arrives. Kills and damage carry over.
    void SpawnPlayer(int playerId, std::shared_ptr<Moravel::Plugin::PlayerEntity> playerEntity, int spawnIndex,
                     Contracts::Position spawnPos);
    /// Splits the participants into the two sides.
    void Load();
    /// The master makes the bots; it tries again after five seconds when none has a ship by then.
    void CreateBotPlayers(const std::vector<std::uint8_t>& botIds);
    void Start();
    /// Also empties the registry.
    void DespawnAllShips();

private:
    void OnPlayerSpawned(Player& player);
    void EnterBattle(Player& self);
    static void Assign(Player& player, const PlayerSpawnData& spawn);
    void FileIntoSide(Player& player);
    void SortSides();
    void OnShipSpawned(Ship& ship);
    void AddShip(Ship& ship);
    /// Binds the participant's ship that came before the participant or the entity, once both are here.
    void BindWaitingShip(Player& player);
    void Bind(Player& player, Ship& ship);
    void RemoveShip(Ship& ship);
    bool CheckBotIsSpawn() const;
    void TryCreateBotPlayer(const std::vector<std::uint8_t>& botIds);
    void ClearAll();

    std::map<int, Ref<Player>> _players;
    std::map<int, Ref<Ship>> _ships;
    std::map<int, PlayerSpawnData> _playersSpawnData;  // Of participants that had not arrived yet.
    Players _allPlayers, _teammates, _enemies;
    Ships _allShips;
    Ref<Player> _player;
    Ref<Ship> _ship;
    Lifetime _battle;  // Until the registry is emptied.
};

}  // namespace Quorvane
