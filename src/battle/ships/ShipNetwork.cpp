/*
 * Keeps the copies of a ship on different clients in step and carries her shots between them. The
 * writing side sends gear, rudder and motion; a copy that belongs to someone else feeds gear and
 * rudder into the ordinary commands and is drawn toward the smoothed motion in its physics step. A
 * shot goes from NetShootGunBall as a remote call to OnRpc, which checks it before RpcShootGunBall
 * spawns the ball and plays the effects. A bot's ship changes owner when the master client does.
 */
#include "base/Enum.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/client/ActionController.h"
#include "battle/client/BattleController.h"
#include "battle/ships/Ball.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipCameraLink.h"
#include "battle/ships/ShipHud.h"
#include "battle/ships/ShipPhysController.h"
#include "battle/ships/ShotMessage.h"
#include "battle/ships/weapons/GunView.h"
#include "battle/ships/weapons/ShipSupportWeapon.h"
#include "battle/statistics/PlayerAccuracy.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/ViewData.h"
#include "room/RoomClient.h"

namespace Quorvane {
namespace {

const std::vector<Ref<GunView>>& GunsFor(const Ship& ship, CannonballType type) {
    return type == CannonballType::Support ? ship.SupportWeapon().Guns() : ship.Weapon().Guns();
}

}  // namespace

void Ship::OnMasterChanged() {
    const Rooms::RoomClient& client = BattleServices::Net().Client();
    // A human's ship stays with her player. A bot's ship has to follow the master, because Bot
    // gives its orders only on the master client.
    if (!_player || _player->NotBot() || !RoomSpawned() || !client.InRoom()) return;
    Log::Info("{} OnMasterChanged {}", NetworkView()->ViewId(), client.CurrentRoom()->MasterActor);
    if (NotMaster()) return;
    Log::Info("We are master!RequestOwnership from {} to {}", NetworkView()->OwnerActor(),
              client.LocalPlayer().ActorNumber);
    NetworkView()->RequestOwnership();
}

Rooms::Motion Ship::CurrentMotion() const {
    const Vec3 position = GetNode().Position();
    // Motion is flat: world z travels as y, and OnPhysicsStep has to turn it back the same way.
    return {.position = {position.x, position.z},
            .yaw = Math::Yaw(GetNode().Forward()),
            .velocity = {Velocity().x, Velocity().z}};
}

std::optional<Rooms::ObjectState> Ship::WriteState() {
    if (!_inited || _isDead) return std::nullopt;
    // ReadState picks these by position, gear at 0 and rudder at 1, so both lists must change
    // together. The rudder sent is where the wheel stands now, not where it was ordered.
    return Rooms::ObjectState{{_speedIndex, _physController->CurrentSteering()}, CurrentMotion()};
}

void Ship::ReadState(const PropertyList& values) {
    if (!_inited || _isDead) return;
    // An absent value leaves its command as it was. SetSpeed and SetSteer limit what does arrive.
    if (const auto gear = ValueAt<int>(values, 0)) SetSpeed(*gear);
    if (const auto steering = ValueAt<float>(values, 1)) SetSteer(*steering);
}

void Ship::OnPhysicsStep() {
    // Gear and rudder alone would let the copies of a ship drift apart.
    if (!_inited || !RoomSpawned() || NetworkView()->IsMine()) return;
    const auto motion = NetworkView()->SmoothMotion(CurrentMotion(), DeltaTime());
    if (!motion) return;
    // Height comes from this copy, since the motion carries none; the vertical velocity is zeroed
    // to match.
    GetNode().SetPosition({motion->position.x, GetNode().Position().y, motion->position.y});
    GetNode().SetEulerAngles({0, motion->yaw, 0});
    GetNode().Require<Rigidbody>().velocity = {motion->velocity.x, 0, motion->velocity.y};
}

void Ship::NetShootGunBall(Vec3 start, Vec3 startFX, Vec3 end, int maxDistance, CannonballType type, Broadside sector,
                           int gunIndex) {
    if (!RoomSpawned()) return;
    const bool isStaged = isFirstTutor && _player->IsBot();
    // The battle must accept the shot before anything else happens, so a refused one leaves no
    // count, shake or remote call. Shots of a bot in the first tutorial skip that request.
    if (!isStaged && !BattleServices::Match().Battle().Actions().Shoot(_playerId, sector, type)) return;
    if (IsSelf()) {
        BattleServices::Match().PlayerAccuracy().AddShoot();
        if (type != CannonballType::Support) ShipCameraLink::ShakeForShot();
    }
    NetworkView()->Rpc(ShotMessage::Method, ShotMessage{start, startFX, end, maxDistance, type, gunIndex}.Write());
    if (type == CannonballType::Bomb && _player->ActorEntity()) ShipHud::SetBombs(_player->ActorEntity()->Ammo->Bomb);
}

void Ship::OnRpc(std::string_view method, const PropertyList& arguments, int senderActor) {
    if (method != ShotMessage::Method || !_inited || senderActor != NetworkView()->OwnerActor()) return;
    const auto shot = ShotMessage::Read(arguments);
    // Read has already refused a negative index, but the upper bound depends on this ship's guns.
    // With 4 guns, 3 passes and 4 is dropped, which keeps the at() in RpcShootGunBall from
    // throwing.
    if (!shot || shot->gunIndex >= std::ssize(GunsFor(*this, shot->type))) {
        Log::Warning("Dropped a malformed shot of player {}", _playerId);
        return;
    }
    RpcShootGunBall(shot->start, shot->startFX, shot->end, shot->maxDistance, shot->type, shot->gunIndex);
}

void Ship::RpcShootGunBall(Vec3 start, Vec3 startFX, Vec3 end, int maxDistance, CannonballType type, int gunIndex) {
    // The ball flies even when the gun has no view; only the muzzle effect and the sound are lost
    // then.
    Boot::Spawn<Ball>().Fire(*this, true, type, start, startFX, end, maxDistance);
    const Ref<GunView> gun = GunsFor(*this, type).at(gunIndex);
    if (!gun) return;

    Node& muzzle = gun->GetNode();
    if (type != CannonballType::Support)
        KeepEffect(PresentationServices::ViewData().Effects().SpawnShoot(muzzle, muzzle.Forward(), false));
    auto& audio = GetEngine().Get<AudioEngine>();
    // The switch selects the sound variant, so it must be set on the same node before the event is
    // posted.
    audio.SetSwitch("Switch_BulletType", EnumName(type), muzzle);
    audio.PostEvent("Weapon_Shot", muzzle);
}

}  // namespace Quorvane
