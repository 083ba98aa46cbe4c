#pragma once

#include <memory>
#include <string>

#include "battle/RoomObj.h"
#include "presentation/views/Skins.h"

namespace Moravel::Plugin {
class ActorEntity;
class PlayerEntity;
}  // namespace Moravel::Plugin

namespace Quorvane {

class Bot;
class Ship;

/// One participant of a battle, human or bot, on every client in the room.
// TODO: only what a ship asks of its participant is here.
class Player : public RoomObj {
public:
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    int Level() const { return _level; }
    bool GunsMainPrem() const { return _gunsMainPrem; }
    bool GunsSupPrem() const { return _gunsSupPrem; }
    FlagType ShipFlag() const { return _shipFlag; }
    SailsSkinType ShipSails() const { return _shipSails; }
    /// Reads the level, the guns and the cosmetics from the owner's room properties.
    void ReadProps();

    /// Its current ship; null before the first.
    Quorvane::Ship* Ship() const { return _ship.Get(); }
    /// Its entity in the mirror world; null until it has spawned.
    Moravel::Plugin::PlayerEntity* PlayerEntity() const { return _playerEntity.get(); }
    /// Null for anyone but the local player.
    Moravel::Plugin::ActorEntity* ActorEntity() const { return _actorEntity.get(); }
    /// -1 without an entity.
    int Team() const;
    int Kills() const;
    int Damage() const;

    Bot* BotHandler() const { return _botHandler.Get(); }
    bool IsBot() const { return BotHandler() != nullptr; }
    bool NotBot() const { return !IsBot(); }
    bool IsSelf() const;
    bool IsEnemy(const Player& other) const;
    bool IsEnemyToSelf() const;

private:
    int _id = -1;
    std::string _name;
    int _level = -1;
    bool _gunsMainPrem = false;
    bool _gunsSupPrem = false;
    FlagType _shipFlag{};
    SailsSkinType _shipSails{};
    Ref<Quorvane::Ship> _ship;
    Ref<Bot> _botHandler;
    std::shared_ptr<Moravel::Plugin::PlayerEntity> _playerEntity;
    std::shared_ptr<Moravel::Plugin::ActorEntity> _actorEntity;
};

}  // namespace Quorvane
