#include "battle/Player.h"

#include "battle/PlayersHolder.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/App.h"

namespace Quorvane {

void Player::ReadProps() {}  // TODO

int Player::Team() const {
    return _playerEntity ? static_cast<int>(_playerEntity->Team) : -1;
}

int Player::Kills() const {
    return _playerEntity ? _playerEntity->Statistics->Kills : 0;
}

int Player::Damage() const {
    return _playerEntity ? _playerEntity->Statistics->Damage : 0;
}

bool Player::IsSelf() const {
    return App::PlayersHolder().SelfPlayer() == this;
}

bool Player::IsEnemy(const Player& other) const {
    return App::PlayersHolder().AreEnemies(_id, other._id);
}

bool Player::IsEnemyToSelf() const {
    const Player* self = App::PlayersHolder().SelfPlayer();
    return self && IsEnemy(*self);
}

}  // namespace Quorvane
