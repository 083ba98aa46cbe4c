/*
 * Commands a bot's ship while this client is the master. Init hooks the bot to the game loop and
 * to events, and a routine refreshes the enemy list ten times a second. Each frame the state
 * decides whether to move, to shoot or both: moving is left to BotMove, while shooting picks a
 * target from the enemy list and fires the sector that bears on it. Every subscription hangs on
 * _command, so Deinit can cut them all at once.
 */
#include "battle/ships/bots/Bot.h"

#include "battle/ships/Bearings.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/ticks/GameLoop.h"
// Tactics as command sequences, which no bot runs: compiled beside the bot that decides afresh every frame.
#include "battle/ships/bots/BotBehaviour.h"
#include "battle/ships/bots/BotConfig.h"
#include "battle/ships/bots/BotMove.h"
#include "battle/ships/correction/BotMoveCorrector.h"
#include "battle/ships/weapons/ShipSupportWeapon.h"
#include "battle/ships/weapons/Targeting.h"
#include "battle/ships/weapons/WeaponSector.h"

namespace Quorvane {
namespace {

constexpr double RefreshEnemiesSeconds = 0.1;

}  // namespace

// Defined where BotMove.h is included, since destroying _move needs the complete type.
Bot::Bot() = default;
Bot::~Bot() = default;

void Bot::Init(int playerId, Quorvane::Ship& ship) {
    // A second Init would otherwise leave the earlier callbacks and routine running beside the new
    // ones.
    Deinit();
    _inited = true;
    _playerId = playerId;
    _ship = ship;
    _state = BotState::GoShooting;
    _enemies.Init(*this);
    // _inited must be true by now, or the routine would end at its first test.
    _refreshEnemiesCoroutine = StartRoutine(RefreshEnemies());
    _move = std::make_unique<BotMove>(*this);

    CoreServices::GameLoop().FixedUpdateEvent.Add(_command, [this] { OnFixedUpdate(); });
    CoreServices::GameLoop().UpdateEvent.Add(_command, [this] { OnUpdate(); });
    for (const EventLogic id : {EventLogic::PlayerResurrected, EventLogic::BotsCreated, EventLogic::MasterChanged}) {
        CoreServices::EventsManager().Subscribe(id, _command, [this] { _enemies.RefillEnemies(); });
    }
    // The corrector is set up again whenever the master changes, as this client may have gained or
    // lost command of the ship.
    CoreServices::EventsManager().Subscribe(EventLogic::MasterChanged, _command, [this] { InitBotMoveCorrector(); });
    InitBotMoveCorrector();
}

void Bot::Deinit() {
    _inited = false;
    _command.CancelCallbacks();
    _refreshEnemiesCoroutine.Stop();
    _move.reset();
}

void Bot::OnDisable() {
    Deinit();
    BaseObj::OnDisable();
}

void Bot::InitBotMoveCorrector() {
    _ship->GetNode().Require<BotMoveCorrector>().Init();
}

Routine Bot::RefreshEnemies() {
    while (_inited) {
        _enemies.Refresh();
        co_await Wait::Seconds(RefreshEnemiesSeconds);
    }
}

void Bot::SetState(BotState state) {
    _state = state;
    // Without a BotMove, before Init or after Deinit, only the state is recorded; Init then
    // overwrites it with GoShooting.
    if (!_move) return;
    if (state == BotState::GoNoShooting || state == BotState::GoShooting) {
        _move->Play();
    } else {
        _move->Stop();
    }
}

Vec2 Bot::PlanarPosition() const {
    const Vec3 position = _ship->GetNode().Position();
    return {position.x, position.z};
}

Vec3 Bot::MoveTarget() const {
    return _move ? _move->Target() : Vec3();
}

NavMeshAgent* Bot::NavAgent() const {
    return _move ? _move->NavAgent() : nullptr;
}

void Bot::DrawGizmo(Gizmos& gizmos) const {
    if (_move) _move->DrawGizmo(gizmos);
}

void Bot::OnFixedUpdate() {
    if (_ship && _ship->IsMaster()) _ship->OnFixedUpdate();
}

void Bot::OnUpdate() {
    if (!_ship || _ship->NotMaster() || _ship->Dead() || !_ship->HasDummy()) return;
    if (_state == BotState::GoNoShooting || _state == BotState::GoShooting) UpdateMove();
    if (_state == BotState::StoppedShooting || _state == BotState::GoShooting) UpdateShooting();
}

void Bot::UpdateMove() {
    // Checked every frame, so the bot moves on by itself once the sails are no longer dead.
    if (_ship->NotSailsDead()) {
        _move->Update();
    } else {
        _move->Stop();
    }
}

void Bot::UpdateShooting() {
    ShipWeaponMain& weapon = _ship->Weapon();
    weapon.UpdateWeapon();
    const BotEnemyStats* target = RefreshShootingTargets();
    if (!target) return;

    // The target was chosen by its present bearing, but the sector comes from its PredictedPos and
    // may be a different one, so readiness is tested again here.
    const auto sector = weapon.Sectors().find(weapon.CalcSector(target->PredictedPos));
    if (sector != weapon.Sectors().end() && sector->second->State() == WeaponSectorState::Ready) {
        // The ball type has to be changed before the shot that is to use it.
        weapon.ChangeBallTypeInstant(weapon.RollBallTypeProbability());
        weapon.TryFireFromBroadside(sector->first);
    }
    _ship->SupportWeapon().UpdateWeapon();
}

std::optional<Broadside> Bot::FiringBand(const BotEnemyStats& enemy) {
    // In the ship's own frame, x to the side and y ahead. The zones are strips of fixed width, not
    // cones: with a SideFireZone of 40, an enemy 15 ahead and 100 to the right is in the Right
    // band, one 25 ahead is not. Close in, where the strips cross, the side wins.
    const Vec2 offset = Bearings::Offset(enemy.Dist, enemy.Angle);
    if (std::abs(offset.y) <= BotConfig::SideFireZone / 2) return enemy.Angle > 0 ? Broadside::Right : Broadside::Left;
    if (std::abs(offset.x) <= BotConfig::FrontFireZone / 2) return offset.y > 0 ? Broadside::Front : Broadside::Back;
    return std::nullopt;
}

const BotEnemyStats* Bot::RefreshShootingTargets() const {
    const ShipWeaponMain& weapon = _ship->Weapon();
    const auto range = static_cast<float>(weapon.MaxDistance());
    const BotEnemyStats* target = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const BotEnemyStats& enemy : _enemies.AllEnemies) {
        // The range test also keeps enemy.Dist / range at 1 or less in the score below.
        if (!enemy.Ship || enemy.Ship->Dead() || enemy.Ship->HullDead() || enemy.Dist > range) continue;
        const auto side = FiringBand(enemy);
        if (!side || !weapon.Sectors().at(*side)->IsTotallyReady()) continue;
        const float score = Targeting::Score(*enemy.Ship, enemy.Dist / range, BotConfig::HealthTargetChoiseCoeff,
                                             BotConfig::DistanceTargetChoiseCoeff);
        // The lowest score wins, and on a tie the earlier enemy stays. The pointer returned leads
        // into _enemies.AllEnemies, so it must not be kept beyond a refresh or refill of that
        // list.
        if (score < bestScore) {
            bestScore = score;
            target = &enemy;
        }
    }
    return target;
}

}  // namespace Quorvane
