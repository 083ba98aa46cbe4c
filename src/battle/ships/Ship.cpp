/*
 * Answers what other code asks about a ship, mostly by passing the question on to her participant,
 * her stats or her view. Those three exist only between the initialisation and the despawn. The
 * friend-or-foe questions then answer false and `Dummy` throws, while the plain forwards expect
 * their part to be there.
 */
#include "battle/ships/Ship.h"

#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/MatchHud.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/ships/ShipHud.h"
#include "battle/ships/ShipPhysController.h"
#include "battle/ships/weapons/ShipSupportWeapon.h"
#include "core/CoreServices.h"
#include "model/CommonData.h"
#include "model/builders/ShipDummy.h"
#include "platform/audio/AudioEngine.h"
#include "presentation/views/BaseEffect.h"
#include "presentation/views/ShipView.h"
#include "room/RoomClient.h"

namespace Quorvane {

// Both are defaulted here because destroying the `unique_ptr` members needs whole types, and the
// header only forward-declares some of them.
Ship::Ship() = default;

Ship::~Ship() = default;

// The two components are kept for the object's whole life, and the ship's methods use them
// unchecked.
void Ship::OnCreate() {
    _physController = GetNode().Require<ShipPhysController>();
    _weapon = GetNode().Require<ShipWeaponMain>();
}

bool Ship::IsMine() const {
    return _playerId == BattleServices::Net().Client().LocalPlayer().ActorNumber;
}

bool Ship::IsSelf() const {
    return _player && _player->IsSelf();
}

bool Ship::IsEnemyToSelf() const {
    return _player && _player->IsEnemyToSelf();
}

// False as long as either ship has no participant.
bool Ship::IsEnemy(const Ship& otherShip) const {
    return _player && otherShip._player && _player->IsEnemy(*otherShip._player);
}

int Ship::PlayerLevel() const {
    return _player->Level();
}

bool Ship::GunsMainPrem() const {
    return _player->GunsMainPrem();
}

bool Ship::GunsSupPrem() const {
    return _player->GunsSupPrem();
}

int Ship::Kills() const {
    return _player->Kills();
}

int Ship::Damage() const {
    return _player->Damage();
}

const ShipDummy& Ship::Dummy() const {
    if (!_dummy) throw std::logic_error("The ship is not initialised");
    return *_dummy;
}

ShipCategory Ship::Category() const {
    return Dummy().Category;
}

// An id that the common data does not know counts as not premium.
bool Ship::IsPremium() const {
    const auto* data = BackendServices::CommonData().GetShipDataSafe(Dummy().Id);
    return data && data->Premium;
}

Node& Ship::SoundObject() const {
    return _view->SoundNode();
}

Node& Ship::IndicatorSails() const {
    return *_view->indicatorSails;
}

Node& Ship::IndicatorHulls() const {
    return *_view->indicatorHulls;
}

ShipHud& Ship::Hud() {
    if (!_hud) _hud = CoreServices::Require<IMatchHud>().MakeShipHud(*this);
    return *_hud;
}

ShipSupportWeapon& Ship::SupportWeapon() const {
    if (!_supportWeapon) throw std::logic_error("The ship is not initialised");
    return *_supportWeapon;
}

Vec3 Ship::Velocity() const {
    return _physController->Velocity();
}

// Sounds come from the view's node, so a ship without a view is silent.
void Ship::PostSound(std::string_view event) const {
    if (_view) GetEngine().Get<AudioEngine>().PostEvent(event, SoundObject());
}

// Drops the handles of effects that are over before adding one, so the list does not grow through
// a long life. `EndOwnEffects` ends those still kept.
void Ship::KeepEffect(BaseEffect& effect) {
    std::erase_if(_shipEffects, [](const PlayingEffect& kept) { return !kept; });
    _shipEffects.emplace_back(effect);
}

}  // namespace Quorvane
