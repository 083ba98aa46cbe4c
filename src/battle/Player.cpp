/*
 * Carries a participant from room spawn to teardown. OnRoomSpawn wipes what a reused object kept,
 * works out the id and the kind, and raises SpawnedPlayer, through which PlayersHolder registers
 * it. The entity comes through SetPlayerEntity and brings the team, so SpawnShip needs it first;
 * the finished ship comes back through Init. IsSelf is false until PlayersHolder has made this the
 * local player, so calls that branch on it must come after that.
 */
#include "battle/Player.h"

#include "backend/BackendServices.h"
#include "base/Format.h"
#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/MatchHud.h"
#include "battle/P2PNet.h"
#include "battle/PlayersHolder.h"
#include "battle/SpawnPoint.h"
#include "battle/ships/Constants.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/CoreServices.h"
#include "model/CommonData.h"
#include "model/builders/ShipDummy.h"

namespace Quorvane {
namespace {

/// The default half of the time, and otherwise any value before `end`.
template <class Skin>
Skin RandomSkin(Skin end) {
    Random& random = Host().GetRandom();
    return random.Next(2) == 0 ? Skin::Default : static_cast<Skin>(random.Next(static_cast<int>(end)));
}

/// The default for a number that another player's machine has made up.
template <class Skin>
Skin ReadSkin(const PropertyTable& properties, std::string_view key, Skin end) {
    // A missing key reads as 0. Both bounds are checked before the cast: with an `end` of 5, 4 is
    // kept, while 5 and -1 give the default.
    const int value = properties.Get<int>(key).value_or(0);
    return value >= 0 && value < static_cast<int>(end) ? static_cast<Skin>(value) : Skin::Default;
}

}  // namespace

void Player::OnRoomSpawn() {
    if (!CoreServices::Find<Match>()) throw std::logic_error("Match is Null in Player RoomObj OnSpawn");
    // A reused object may still hold the bot of its last battle. SetAsBot would then add no new
    // one, and ReadProps would take a human for a bot.
    FinalClean();
    _chosenShips.clear();

    const PropertyList& data = NetworkView()->InstantiationData();
    _name = ValueAt<std::string>(data, 0).value_or("");
    // Data {name, 7} makes a bot with id 7. Without a second value the id is the owner's actor
    // number.
    const auto botId = ValueAt<int>(data, 1);
    _id = botId.value_or(NetworkView()->OwnerActor());
    // Before ReadProps, which chooses its branch by IsBot.
    if (botId) SetAsBot();
    ReadProps();

    _leftRoom = BattleServices::Net().LeftRoom.Subscribe([this] {
        Clear();
        Clean();
    });
    SpawnedPlayer.Raise(*this);
}

void Player::OnRoomDespawn() {
    Log::Info("Player: OnRoomDespawn");
    _leftRoom.Dispose();
    MatchHud::SetGear(0);
    Clean();
    Clear();
}

// Without an owner the table is empty, which gives level 1, no premium guns and default skins. A
// bot draws again at each call, so a second call can change its look.
void Player::ReadProps() {
    if (IsBot()) {
        _level = 0;
        _gunsMainPrem = _gunsSupPrem = false;
        _shipFlag = RandomSkin(FlagType::MaxFlag);
        _shipSails = RandomSkin(SailsSkinType::Halloween);  // The festive sails are not for bots.
        return;
    }
    const Rooms::RoomPlayer* owner = RoomSpawned() ? NetworkView()->Owner() : nullptr;
    const PropertyTable properties = owner ? owner->Properties : PropertyTable();
    _level = properties.Get<int>(Constants::Prop_Level).value_or(1);
    _gunsMainPrem = properties.Get<bool>(Constants::Prop_MainPremium).value_or(false);
    _gunsSupPrem = properties.Get<bool>(Constants::Prop_SupportPremium).value_or(false);
    _shipFlag = ReadSkin(properties, Constants::Prop_ShipFlag, FlagType::MaxFlag);
    _shipSails = ReadSkin(properties, Constants::Prop_ShipSails, SailsSkinType::MaxSkin);
}

void Player::SetAsBot() {
    if (NotBot()) _botHandler = GetNode().Add<Bot>();
}

void Player::SetState(BotState state) {
    if (IsBot()) _botHandler->SetState(state);
}

void Player::SetPlayerEntity(std::shared_ptr<Moravel::Plugin::PlayerEntity> entity) {
    // Must run after PlayersHolder has set the local player, or the stocks stay null. The cast
    // comes before the move, which empties `entity`.
    if (IsSelf() && NotBot()) _actorEntity = std::dynamic_pointer_cast<Moravel::Plugin::ActorEntity>(entity);
    _playerEntity = std::move(entity);
}

void Player::SpawnShip() {
    const MapBattle* map = BattleServices::MapBattle();
    const auto teams = map ? std::span(map->TeamSpawnPoints()) : std::span<const MapBattle::SpawnPoints>();
    const int team = Team();
    // Team is -1 without an entity, and `teams` is empty without a map, so both cases end in the
    // throw. With two teams, 1 passes and 2 does not.
    if (team < 0 || team >= std::ssize(teams) || _spawnIndex < 0 || _spawnIndex >= std::ssize(teams[team])) {
        throw std::out_of_range(fmt::format("exception:out_of_range, teamId {} count teamSpawn {} spawn index {}", team,
                                            teams.size(), _spawnIndex));
    }
    const Node& marker = teams[team][_spawnIndex]->GetNode();
    BattleServices::Net().Client().Instantiate("Ship", marker.Position(), marker.Rotation(), {_id});
}

// The local player gets no SetStarted here: PlayersHolder::Start calls it, so binding a ship does
// not yet hand over the helm.
void Player::Init(Quorvane::Ship& ship) {
    _ship = ship;
    if (IsSelf()) {
        ship.InitAsSelfShip(*this);
        _chosenShips.push_back(ship.Dummy().Id);
    } else if (IsBot()) {
        ship.InitAsBotShip(*this);
        SetStarted();
        _botHandler->Init(_id, ship);
    } else {
        ship.InitAsOtherShip(this);
        SetStarted();
    }
    _ammoType = ship.Weapon().BallType();
}

void Player::SetStarted() {
    if (_ship) _ship->InitSupportWeapon();
    if (IsSelf()) TakeControls();
}

void Player::Clear() {
    ReleaseControls();
    // The handler stays, so IsBot still holds afterwards.
    if (IsBot()) _botHandler->Deinit();
}

void Player::FinalClean() {
    _playerEntity = nullptr;
    _ship = nullptr;
    _level = -1;
    // Emptied before the teardown, so IsBot is already false while the bot is deinitialised.
    if (const auto bot = std::exchange(_botHandler, nullptr)) {
        bot->Deinit();
        bot->DestroyComponent();
    }
}

void Player::Clean() {
    _id = -1;
    _actorEntity = nullptr;
}

int Player::Team() const {
    return _playerEntity ? static_cast<int>(_playerEntity->Team) : -1;
}

ShipCategory Player::Category() const {
    const auto* data = _playerEntity ? BackendServices::CommonData().GetShipDataSafe(_playerEntity->Ship->Id) : nullptr;
    return data ? data->Category : ShipCategory::Light;
}

int Player::Kills() const {
    const auto* statistics = Statistics();
    return statistics ? statistics->Kills : 0;
}

int Player::Damage() const {
    const auto* statistics = Statistics();
    return statistics ? statistics->Damage : 0;
}

const Contracts::BattleStatistics* Player::Statistics() const {
    if (_playerEntity && _playerEntity->Statistics) return _playerEntity->Statistics.get();
    // Prints true when the entity itself is missing, false when it has no figures.
    Log::Info("NULL : {}", ToText(!_playerEntity));
    return nullptr;
}

bool Player::IsSelf() const {
    return BattleServices::PlayersHolder().SelfPlayer() == this;
}

bool Player::IsEnemy(const Player& other) const {
    // Goes by id through the registry, so a participant that is not registered there is nobody's
    // enemy.
    return BattleServices::PlayersHolder().AreEnemies(_id, other._id);
}

bool Player::IsEnemyToSelf() const {
    const Player* self = BattleServices::PlayersHolder().SelfPlayer();
    return self && IsEnemy(*self);
}

}  // namespace Quorvane
