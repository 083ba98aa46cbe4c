/*
 * Takes a pooled ship from one participant to the next. `OnRoomSpawn` resets her and learns the
 * participant's id, one of the three `InitAs...` methods builds her through `CommonInit` and adds
 * what that kind of owner needs, and `DespawnShip` undoes it all. `_dummy` tells whether she is
 * initialised, `_inited` whether she heeds the sector switch. Callbacks tied to `_life` end with
 * the despawn, so none reaches the next owner.
 */
#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/IBattleTutorial.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/WindController.h"
#include "battle/ships/HullCollider.h"
#include "battle/ships/HullHighlight.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipCameraLink.h"
#include "battle/ships/ShipCollider.h"
#include "battle/ships/ShipHud.h"
#include "battle/ships/ShipPhysController.h"
#include "battle/ships/ShipSounds.h"
#include "battle/ships/correction/BotMoveCorrector.h"
#include "battle/ships/weapons/ShipSupportWeapon.h"
#include "battle/views/AnimShipDeath.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/settings/Settings.h"
#include "model/builders/ShipDummy.h"
#include "platform/audio/AudioEngine.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Animator.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ShipViewData.h"
#include "presentation/views/ViewData.h"
#include "room/RoomClient.h"

namespace Quorvane {
namespace {

// The local player's ship and the bots wait for this timer. `InitAsOtherShip` starts its ship at
// once, and for her the timer chiefly refreshes flag and sails.
constexpr float SecondsUntilStart = 3;
// A model capsule of radius 2 gives a hull of 2.6, and an island trigger of 5.2.
constexpr float HullCapsuleWidening = 1.3f;

}  // namespace

void Ship::OnRoomSpawn() {
    if (_dummy) DespawnShip();  // The room took her back before the registry did.
    GetNode().SetName("Ship");
    _isDead = isBack = false;
    _killer = nullptr;
    col.reset();
    auto& rootCollider = GetNode().Require<ShipCollider>();
    rootCollider.SetShip(this);
    // The root's own collider counts as hull; those of the model are bound later, in `SpawnView`.
    rootCollider.SetPartType(PartType::Hull);
    GetNode().Require<HullCollider>().SetShip(this);
    // She stays stopped, and ignores `SetSpeed`, until `StartShip`.
    StopShip();

    // The first entry of the instantiation data is the participant's id.
    if (const auto playerId = ValueAt<int>(NetworkView()->InstantiationData(), 0)) {
        _playerId = *playerId;
    } else {
        Log::Error("No player id provided via instantiation data");
    }
    CoreServices::EventsManager().Subscribe(EventLogic::MasterChanged, _life, [this] { OnMasterChanged(); });
    ShipSpawned.Raise(*this);
    for (const auto& component : GetNode().FindAllInChildren<MoveCorrector>()) component->OnShipSpawned();
}

// Only announces the despawn. Stats, view and participant are cleared in `DespawnShip`, so
// handlers can still read them here.
void Ship::OnRoomDespawn() {
    BeforeShipDespawned.Raise(*this);
}

// The order matters: the stats name the model to spawn, the model brings the guns, the sails and
// the capsule, and the physics is set up after the colliders have their size. The main weapon and
// the HUD are left to the caller.
void Ship::CommonInit(Quorvane::Player& player, ShipOwner owner) {
    isFirstTutor = false;
    _player = player;
    _playerName = player.Name();
    _dummy = std::make_unique<ShipDummy>(BackendServices::Backend().BuildShipDummy(*player.PlayerEntity()->Ship));
    _shipName = _dummy->Name;
    _hull = PartHealth(_dummy->Hull.Health);
    _sails = PartHealth(_dummy->Sail.Durability);
    _speed = 0;

    SpawnView();
    _supportWeapon = std::make_unique<ShipSupportWeapon>(*this, *_view->guns);
    // Flag and sails are read from the participant, so her properties must be fetched before the
    // first `ApplyCosmetics`.
    player.ReadProps();
    ApplyCosmetics();
    Boot::WaitTime(SecondsUntilStart, _life, [this] {
        // She may have been sunk during the wait, and must not set sail then.
        if (_isDead || !_player || !_view) return;
        if (_player->NotBot()) _player->ReadProps();  // The owner may have published them only after we first looked.
        ApplyCosmetics();
        StartShip();
    });

    SizeColliders();
    _physController->SetSailConditionRatio(SailsRate());
    _physController->Init(owner, *_dummy, BattleServices::Match().WindController().ExtractWindInfo(),
                          NetworkView()->IsMine());
    if (IsSelf()) {
        GetNode().SetName(GetNode().Name() + "_Self");
    } else {
        // Kept with her other effects, so that a death or a despawn ends it too.
        KeepEffect(PresentationServices::ViewData().Effects().SpawnShipSpawnedEffect(GetNode().Position()));
    }
    StartRocking();
    GetNode().Require<HullHighlight>().Init(*_view->lods, player.Team());
    StartSounds();
    _inited = true;
}

// Needs `_dummy` and `_shipName`. A ship without a model cannot go on, so this throws instead of
// logging.
void Ship::SpawnView() {
    ShipView* view = ShipViewDataMap::Of(_dummy->Id).SpawnBattle(*shipSlot);
    if (!view) throw std::runtime_error("Can't find ShipViewData for ship " + _shipName);
    _view = view->Init(ShipName());
    ShipCollider::BindParts(*_view, *this);
}

void Ship::StartRocking() {
    if (!shipRockingAnimator) {
        Log::Error("shipRockingAnimator = null!");
        return;
    }
    shipRockingAnimator->Play("Idle");
    shipRockingAnimator->SetFloat(SpeedFloatId, 0);
}

// Needs the participant and the view: one decides the side that is heard, the other carries the
// sound.
void Ship::StartSounds() {
    auto& audio = GetEngine().Get<AudioEngine>();
    audio.SetSwitch("Switch_Player", ShipSounds::SideOf(Player()), SoundObject());
    audio.SetSwitch("Switch_ShipModel", EnumName(Category()), SoundObject());
    PostSound("Ship_Ambients_Start");
}

// Runs at the initialisation and again when the start timer fires. Sails that cannot be put on
// must not stop the initialisation, so they fall back to the default skin.
void Ship::ApplyCosmetics() {
    _view->SetFlag(_player->ShipFlag());
    try {
        _view->SetSailsSkin(_player->ShipSails(), Category());
    } catch (const std::exception& error) {
        Log::Warning("{} sails under plain canvas: {}", _playerName, error.what());
        _view->SetSailsSkin(SailsSkinType::Default, Category());
    }
}

void Ship::SizeColliders() {
    auto& hullCollider = GetNode().Require<HullCollider>();
    CapsuleCollider& hull = *hullCollider.Capsule();
    hull.center = _view->Capsule->center;
    hull.height = _view->Capsule->height;
    hull.radius = _view->Capsule->radius * HullCapsuleWidening;
    hull.isTrigger = false;
    // The island collider is a trigger that follows the hull's centre and direction at twice her
    // size, and so notices things before the solid hull touches them.
    if (islandRotateCollider) {
        islandRotateCollider->isTrigger = true;
        islandRotateCollider->center = hull.center;
        islandRotateCollider->direction = hull.direction;
        islandRotateCollider->radius = 2 * hull.radius;
        islandRotateCollider->height = 2 * hull.height;
    }
    // Last, because it measures the capsule that was sized above.
    hullCollider.Setup();
}

// The cosmetics are published first, so that `CommonInit` can already read them back. The weapon
// comes before the HUD, which needs the main battery set up.
void Ship::InitAsSelfShip(Quorvane::Player& player) {
    PublishCosmetics(player);
    CommonInit(player, ShipOwner::OwnPlayer);
    // Makes the first-move hint pending again; for other ships it stays dealt with.
    _markActive = false;
    _weapon->Init(*this, *_view->guns);
    Hud().ShowAsOwnShip();
    ShipCameraLink::Follow(*this);
    GetEngine().Get<AudioEngine>().ResetParameter("RTPC_PlayerHealth");
    // The local player steers for herself, so the bots' corrector is switched off.
    if (auto* corrector = GetNode().Get<BotMoveCorrector>()) corrector->SetComponentEnabled(false);
}

void Ship::PublishCosmetics(const Quorvane::Player& player) {
    const int shipId = player.PlayerEntity()->Ship->Id;
    BattleServices::Net().Client().SetPlayerProperties({
        {Constants::Prop_ShipFlag, static_cast<int>(BackendEx::GetShipFlag(shipId))},
        {Constants::Prop_ShipSails, static_cast<int>(BackendEx::GetShipSkin(shipId))},
    });
}

void Ship::InitAsOtherShip(Quorvane::Player* player) {
    if (!player) {
        Log::Error("PLAYER NULL!");
        return;
    }
    CommonInit(*player, ShipOwner::OtherPlayer);
    // Only the guns are set up here, where the local player's ship and the bots get the full
    // `Init`.
    _weapon->InitGuns(*this, *_view->guns);
    ShowAsOtherShip();
    StartShip();
}

void Ship::InitAsBotShip(Quorvane::Player& player) {
    CommonInit(player, ShipOwner::Bot);
    _weapon->Init(*this, *_view->guns);
    ShowAsOtherShip();
}

void Ship::ShowAsOtherShip() {
    Hud().ShowAsOtherShip(Settings::Inst().EnemySectors.Bool());
    // A ship from the pool may still be subscribed, since `DespawnShip` does not undo this.
    // Removing the handler first keeps it from running twice for one switch.
    CoreServices::EventsManager().UnSubscribe(EventLogic::ToggleEnemySectors, this, &Ship::ToggleSector);
    CoreServices::EventsManager().Subscribe(EventLogic::ToggleEnemySectors, this, &Ship::ToggleSector);
}

void Ship::ToggleSector(const LogicArgs& args) {
    // The subscription outlives a despawn, so a ship waiting in the pool must ignore the switch.
    if (_inited && !IsSelf()) Hud().ShowEnemySectors(args.Get<bool>());
}

void Ship::InitSupportWeapon() {
    if (CoreServices::Require<IBattleTutorial>().HoldsBackSupportGuns()) return;
    // Other players' ships get no support sectors on this client.
    if (IsSelf() || _player->IsBot()) SupportWeapon().InitSectors();
}

void Ship::StartShip() {
    _stopped = false;
    _physController->StartShip();
}

void Ship::StopShip() {
    FullStop();
    _stopped = true;
}

// `OnRoomSpawn` also calls this for a ship that still has her stats. The pending start is
// cancelled before she is stopped, or it could set her sailing again. Weapons and effects go while
// view and physics still stand.
void Ship::DespawnShip() {
    Log::Info("DespawnShip");
    if (shipRockingAnimator) shipRockingAnimator->Pause();
    _inited = false;
    _life.CancelCallbacks();
    StopShip();
    EndOwnEffects();

    if (_hud) _hud->Deinit();  // A ship that was never shown has no widgets to give back.
    _weapon->Deinit();
    if (_supportWeapon) _supportWeapon->Deinit();
    // By now the animation may be sinking some other ship.
    if (_animDeath && _animDeath->IsSinking(*this)) _animDeath->Deinit();
    _animDeath = nullptr;
    if (_view) _view = _view->Deinit();
    _physController->DespawnShip();
    _player = nullptr;
    _dummy.reset();

    // A reused ship must not report to listeners of her former life.
    HealthChanged.Clear();
    ShipDeath.Clear();
    // Handlers find no participant, stats or view any more; `PlayerId` still holds.
    ShipDespawned.Raise(*this);
}

}  // namespace Quorvane
