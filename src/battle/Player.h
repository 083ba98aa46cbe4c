#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/IBattleInputListener.h"
#include "battle/RoomObj.h"
#include "battle_rules/contracts/Enums.h"
#include "presentation/views/Skins.h"

namespace Contracts {
struct BattleStatistics;
}  // namespace Contracts

namespace Moravel::Plugin {
class ActorEntity;
class PlayerEntity;
}  // namespace Moravel::Plugin

namespace Quorvane {

class Bot;
class Ship;
enum class BotState;

/// One participant of a battle, human or bot, on every client in the room. It outlasts its ships. The local player's
/// also turns the controls into orders (PlayerControls.cpp).
class Player : public RoomObj, public IBattleInputListener {
public:
    /// Its id, name and properties are known.
    static inline Event<Player&> SpawnedPlayer;

    int PreSpawn() const override { return 10; }

    /// A human's actor number, or the id that the referee gave a bot; -1 once the room is left.
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    int Level() const { return _level; }
    bool GunsMainPrem() const { return _gunsMainPrem; }
    bool GunsSupPrem() const { return _gunsSupPrem; }
    FlagType ShipFlag() const { return _shipFlag; }
    SailsSkinType ShipSails() const { return _shipSails; }
    /// Reads the level, the guns and the cosmetics from the owner's room properties. A bot draws its own.
    void ReadProps();

    /// Its latest ship, afloat or sunk; null before the first.
    Quorvane::Ship* Ship() const { return _ship.Get(); }
    /// The ships that the local player has sailed in this battle.
    const std::vector<int>& ChosenShips() const { return _chosenShips; }
    /// Its entity in the mirror world; null until it has spawned.
    Moravel::Plugin::PlayerEntity* PlayerEntity() const { return _playerEntity.get(); }
    /// With the stocks. Null for anyone but the local player.
    Moravel::Plugin::ActorEntity* ActorEntity() const { return _actorEntity.get(); }
    /// -1 without an entity.
    int Team() const;
    /// Of its ship; `Light` without an entity.
    Contracts::ShipCategory Category() const;
    int Kills() const;
    int Damage() const;

    Bot* BotHandler() const { return _botHandler.Get(); }
    bool IsBot() const { return BotHandler() != nullptr; }
    bool NotBot() const { return !IsBot(); }
    bool IsSelf() const;
    bool IsEnemy(const Player& other) const;
    bool IsEnemyToSelf() const;
    /// Nothing for a human.
    void SetState(BotState state);

    // The local player's orders. All are ignored without a ship.

    void OnSpeedChange(float speed) override;
    void OnTurn(float steer) override;
    /// The tutorial may hold these three back.
    void TryFireFromCurrentSector();
    void TryFireFromBroadside(Contracts::Enums::Broadside side);
    /// Only when every side is loaded.
    void TryFireFromAllSides();
    /// Round shot instead of bombs when there are none.
    void SetAmmoType(Contracts::CannonballType ammoType);
    Contracts::CannonballType AmmoType() const { return _ammoType; }
    bool IsSailsRepairAvailable() const;
    bool IsHullRepairAvailable() const;
    bool IsSpeedBuffAvailable() const;

    // For the registry and the match

    void SetAsBot();
    void SetPlayerEntity(std::shared_ptr<Moravel::Plugin::PlayerEntity> entity);
    void SetSpawn(int spawnIndex) { _spawnIndex = spawnIndex; }
    /// Makes its ship on every client, owned by this one. Throws when the map has no such spawn point.
    void SpawnShip();
    void Init(Quorvane::Ship& ship);
    /// Arms the support guns, and hands the local player the controls.
    void SetStarted();
    /// Takes the controls from the player or the bot.
    void Clear();
    /// Forgets the entity, the ship and the bot.
    void FinalClean();
    /// Forgets the id and the stocks.
    void Clean();

private:
    void OnRoomSpawn() override;
    void OnRoomDespawn() override;

    void TakeControls();
    void ReleaseControls();
    void OnUpdate();
    void OnFixedUpdate();
    void KeepInsideBattlefield();
    void UpdateGunnery();
    bool IsAfloat() const;
    static bool CanFire();
    void Consume(Contracts::ConsumeType type) const;
    /// The entity's figures; none, with a log line, before the entity or its figures are there.
    const Contracts::BattleStatistics* Statistics() const;

    int _id = -1;
    std::string _name;
    int _level = -1;
    bool _gunsMainPrem = false;
    bool _gunsSupPrem = false;
    FlagType _shipFlag{};
    SailsSkinType _shipSails{};
    int _spawnIndex = 0;
    Contracts::CannonballType _ammoType = Contracts::CannonballType::Normal;
    // What the player holds at the helm, which the turn-back at the edge overrides while she is outside.
    float _heldSteer = 0;
    int _heldGear = 0;
    bool _turningBack = false;
    std::vector<int> _chosenShips;
    Ref<Quorvane::Ship> _ship;
    Ref<Bot> _botHandler;
    std::shared_ptr<Moravel::Plugin::PlayerEntity> _playerEntity;
    std::shared_ptr<Moravel::Plugin::ActorEntity> _actorEntity;
    Subscription _leftRoom;
    std::vector<Subscription> _controls;  // Empty unless the local player is at the helm.
};

}  // namespace Quorvane
