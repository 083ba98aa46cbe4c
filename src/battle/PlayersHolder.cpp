/*
 * Registers participants and ships as their spawn events arrive, and joins a ship with its
 * participant once the entity is there too. Whatever comes early waits: entities in
 * `_playersSpawnData`, ships in `_ships`. Whichever of the three comes last leads to Bind, which
 * calls Player::Init. Load, which needs the local player, splits the sides, and Start sets the
 * ships going. ClearAll empties the registry when a new MatchEvent spawns or the ships are
 * despawned.
 */
#include "battle/PlayersHolder.h"

#include <algorithm>

#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/MatchEvent.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/client/BattleController.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "battle/ships/bots/BotNameGen.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "services/analytics/Analytics.h"

namespace Quorvane {
namespace {

constexpr size_t FullRoomShips = 10;
constexpr float BotRetryDelay = 5;

template <class T>
T* Lookup(const std::map<int, Ref<T>>& byId, int id) {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second.Get();
}

int ViewIdOf(const Ship& ship) {
    return ship.RoomSpawned() ? ship.NetworkView()->ViewId() : 0;
}

}  // namespace

PlayersHolder::PlayersHolder() {
    // Whatever was registered before the new MatchEvent is forgotten, so participants have to
    // arrive after it.
    MatchEvent::SpawnedEvent.Add(this, &PlayersHolder::ClearAll);
    Player::SpawnedPlayer.Add(this, &PlayersHolder::OnPlayerSpawned);
    Ship::ShipSpawned.Add(this, &PlayersHolder::OnShipSpawned);
}

Player* PlayersHolder::GetPlayerByID(int id) const {
    return Lookup(_players, id);
}

Ship* PlayersHolder::GetShipByID(int targetPlayerId) const {
    return Lookup(_ships, targetPlayerId);
}

bool PlayersHolder::AreEnemies(int playerId, int targetPlayerId) const {
    const Player* player = GetPlayerByID(playerId);
    const Player* target = GetPlayerByID(targetPlayerId);
    // Two participants without entities both have team -1, and so are not enemies.
    return player && target && player->Team() != target->Team();
}

void PlayersHolder::FillEnemies(std::vector<BotEnemyStats>& allEnemies, const Bot& bot) const {
    for (const auto& ship : _allShips) {
        if (ship->NotDead() && AreEnemies(bot.PlayerId(), ship->PlayerId())) allEnemies.push_back({.Ship = ship});
    }
}

PlayersHolder::Ships PlayersHolder::GetPlayersHostileShips(const Player& player) const {
    Ships hostile;
    for (const auto& other : _allPlayers) {
        if (other->Ship() && other->IsEnemy(player)) hostile.emplace_back(other->Ship());
    }
    return hostile;
}

void PlayersHolder::OnPlayerSpawned(Player& player) {
    if (const Player* known = GetPlayerByID(player.Id())) {
        throw std::logic_error(fmt::format(
            "Player with Id \"{}\" and name \"{}\" is already spawned! Trying to add player with name \"{}\"",
            player.Id(), known->Name(), player.Name()));
    }
    _players[player.Id()] = player;
    _allPlayers.emplace_back(player);
    // Bots made by this client are also its own, hence the second test. This comes before Assign
    // because SetPlayerEntity keeps the stocks for the local player alone.
    if (player.NetworkView()->IsMine() && player.NotBot()) EnterBattle(player);

    if (const auto pending = _playersSpawnData.find(player.Id()); pending != _playersSpawnData.end()) {
        Assign(player, pending->second);
        if (BattleServices::Net().IsMaster()) player.SpawnShip();
    }
    BindWaitingShip(player);
    // While the match is gathering, nobody is filed here, since Load does it for all. FileIntoSide
    // compares with the local player's team, so `_player` must be set.
    if (!BattleServices::Match().IsGathering() && player.IsBot() && _player) {
        FileIntoSide(player);
        SortSides();
    }
}

void PlayersHolder::EnterBattle(Player& self) {
    _player = self;
    Client::Battle::BattleController& battle = BattleServices::Match().Battle();
    battle.Start(self.Id(), BackendServices::PlayerData());
    SendDiagnostic("ENTERED EVENT SEND");
    battle.Actions().Entered(self.Id(), battle.BattleToken());
}

void PlayersHolder::SpawnPlayer(int playerId, std::shared_ptr<Moravel::Plugin::PlayerEntity> playerEntity,
                                int spawnIndex, Contracts::Position spawnPos) {
    const PlayerSpawnData spawn{std::move(playerEntity), spawnPos, spawnIndex};
    Player* player = GetPlayerByID(playerId);
    if (!player) {
        // An entity for id 4 that arrives before participant 4 waits here until OnPlayerSpawned
        // takes it up. A second one for the same id replaces it.
        _playersSpawnData[playerId] = spawn;
        return;
    }
    Assign(*player, spawn);
    Log::Info("OnSpawnPlayer Has Player team {} spawn {} player {} name {}", player->Team(), spawnIndex, playerId,
              player->Name());
    BindWaitingShip(*player);
}

void PlayersHolder::Assign(Player& player, const PlayerSpawnData& spawn) {
    // The old entity's figures must be read before SetPlayerEntity replaces it: with 2 kills so
    // far, the new entity starts at 2. Without an old entity both figures start at 0.
    spawn.PlayerEntity->Statistics->Damage = player.Damage();
    spawn.PlayerEntity->Statistics->Kills = player.Kills();
    player.SetPlayerEntity(spawn.PlayerEntity);
    player.SetSpawn(spawn.SpawnIndex);
}

void PlayersHolder::Load() {
    Log::Info("PlayerHolder Load()");
    _teammates.clear();
    _enemies.clear();
    // Works on a copy, so handlers of the side events may change `_allPlayers` without breaking
    // the loop.
    for (const auto& player : Players(_allPlayers)) FileIntoSide(*player);
    SortSides();
}

void PlayersHolder::FileIntoSide(Player& player) {
    // Needs `_player`. Handlers run before SortSides and find the newcomer at the end of its side.
    const bool isTeammate = player.Team() == _player->Team();
    (isTeammate ? _teammates : _enemies).emplace_back(player);
    (isTeammate ? TeammatesAdded : EnemiesAdded).Raise(player);
}

void PlayersHolder::SortSides() {
    for (Players* side : {&_teammates, &_enemies}) {
        std::ranges::sort(*side, {}, [](const Ref<Player>& player) { return player->Category(); });
    }
}

// A sunk predecessor just gives up its place in `_ships` and stays in `_allShips`. One still
// afloat is despawned, unless it is the very ship that has just arrived.
void PlayersHolder::OnShipSpawned(Ship& ship) {
    Ship* known = GetShipByID(ship.PlayerId());
    if (known && known->NotDead()) {
        Log::Error("ALREADY ADDED SHIP:_ships.ContainsKey({}) existed viewId={}  new ViewId={}", ship.PlayerId(),
                   ViewIdOf(*known), ViewIdOf(ship));
        if (known == &ship) return Log::Error("Same ship for {}", ship.PlayerId());
        Log::Info("Ships NetworkViews are different! Changing ship for {}", ship.PlayerId());
        RemoveShip(*known);
    }
    AddShip(ship);
}

void PlayersHolder::AddShip(Ship& ship) {
    _ships[ship.PlayerId()] = ship;
    // A second entry would make Start and DespawnAllShips handle the ship twice.
    if (std::ranges::count(_allShips, Ref<Ship>(ship)) > 0) {
        Log::Error("CONTAINS");
    } else {
        _allShips.emplace_back(ship);
    }

    Player* player = GetPlayerByID(ship.PlayerId());
    if (!player || !player->PlayerEntity()) {
        // She is bound when both have come (BindWaitingShip).
        return Log::Error("Player Not Found For Spawned Ship with PlayerId \"{}\"", ship.PlayerId());
    }
    Bind(*player, ship);
}

void PlayersHolder::BindWaitingShip(Player& player) {
    Ship* ship = GetShipByID(player.Id());
    // Skips a ship that is already bound, which a further entity would otherwise initialise again,
    // and a sunk one left from before.
    if (ship && ship != player.Ship() && ship->NotDead() && player.PlayerEntity()) Bind(player, *ship);
}

void PlayersHolder::Bind(Player& player, Ship& ship) {
    // Set before Init, so IsSelf(ship) already holds there. ShipAdded follows Init, so listeners
    // get a ship that is set up.
    if (_player == &player) _ship = ship;
    player.Init(ship);
    ShipAdded.Raise(ship);
}

void PlayersHolder::RemoveShip(Ship& ship) {
    BattleServices::Match().ShipHide(ship);
    ship.DespawnShip();
    std::erase(_allShips, Ref<Ship>(ship));
}

void PlayersHolder::CreateBotPlayers(const std::vector<std::uint8_t>& botIds) {
    // Copies the ids because the second attempt may outlive the caller's vector. That attempt
    // belongs to `_battle`, so ClearAll cancels it.
    const auto attempt = [this, botIds] {
        if (BattleServices::Net().InRoom() && !CheckBotIsSpawn()) TryCreateBotPlayer(botIds);
    };
    attempt();
    Boot::WaitTime(BotRetryDelay, _battle, attempt);
}

bool PlayersHolder::CheckBotIsSpawn() const {
    // One bot's ship, even a sunk one, is enough to stop the attempt; so are 10 ships of any kind.
    return _allShips.size() >= FullRoomShips ||
           std::ranges::any_of(_allShips, [](const auto& ship) { return ship->Player() && ship->Player()->IsBot(); });
}

void PlayersHolder::TryCreateBotPlayer(const std::vector<std::uint8_t>& botIds) {
    BotNameGen names;
    const bool isMaster = BattleServices::Net().IsMaster();
    // Widened to int because Player::OnRoomSpawn reads the id from the data as an int. A
    // participant that already has the id becomes the bot; creating another would make
    // OnPlayerSpawned throw.
    for (const int id : botIds) {
        if (Player* player = GetPlayerByID(id)) {
            player->SetAsBot();
            if (isMaster) player->SpawnShip();
        } else if (isMaster) {
            BattleServices::Net().Client().Instantiate("Player", {}, {}, {names.RandomName(), id});
        }
    }
    CoreServices::EventsManager().Raise(EventLogic::BotsCreated);
}

void PlayersHolder::Start() {
    if (_player) _player->SetStarted();
    for (const auto& ship : _allShips) ship->StartShip();
    for (const auto& [id, player] : _players)
        Log::Info("Players key {} id {} name {}", id, player->Id(), player->Name());
    ShipsStarted.Raise();
}

void PlayersHolder::DespawnAllShips() {
    if (!_player && !_ship && _allShips.empty()) return Log::Error("Хотели повторно, а вот нет. ");
    Log::Info(">>>>>>>>>>  DespawnAllShips ");
    for (const auto& player : _allPlayers) {
        // FinalClean has removed the bot by the time Clear runs, so Clear just releases the
        // controls.
        player->FinalClean();
        player->Clear();
    }
    for (const auto& ship : Ships(_allShips)) {
        Guarded("Despawning a ship", [&] {
            ship->Hide();
            ship->DespawnShip();
        });
    }
    ClearAll();
}

void PlayersHolder::ClearAll() {
    // Keeps a waiting bot attempt from firing into the next battle.
    _battle.CancelCallbacks();
    _player = nullptr;
    _ship = nullptr;
    _players.clear();
    _ships.clear();
    _playersSpawnData.clear();
    _allPlayers.clear();
    _allShips.clear();
    _teammates.clear();
    _enemies.clear();
}

}  // namespace Quorvane
