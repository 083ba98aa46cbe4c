#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/RoomObj.h"
#include "battle/ships/PartHealth.h"
#include "battle/ships/ShipTypes.h"
#include "platform/physics/Contacts.h"

namespace Platform {
class Animator;
class CapsuleCollider;
}  // namespace Platform

namespace Quorvane {

class AnimShipDeath;
class BaseEffect;
class LogicArgs;
class PlayingEffect;
class ShipHud;
class ShipPhysController;
class ShipSupportWeapon;
class ShipView;
class ShipWeaponMain;
enum class ShipOwner;

/// One participant's ship in battle, present on every client. Its owner decides the gear and the rudder, the referee
/// decides health and death, and every client sails it and flies its shots from what those two say.
///
/// A pooled ship goes: spawned by the room, initialised for its participant, started, perhaps sunk, despawned. A sunk
/// ship is switched off but keeps its participant and its stats until the battle ends.
class Ship : public RoomObj, public ContactListener {
public:
    static constexpr int MaxSpeedLevel = 3;
    static constexpr float TIME_BETWEEN_EFFECTS = 3;           // Seconds between two collision effects.
    static constexpr std::string_view SpeedFloatId = "Speed";  // The rocking animator's parameter.

    static inline Event<Ship&> ShipSpawned;
    static inline Event<Ship&> BeforeShipDespawned;
    static inline Event<Ship&> ShipDespawned;
    /// Loses all its handlers whenever any ship is despawned.
    static inline Event<Ship&> ShipDeath;
    Event<> HealthChanged;

    // Set by the template. The capsule and the animator are optional.
    Ref<Node> shipSlot;
    Ref<CapsuleCollider> islandRotateCollider;
    Ref<Animator> shipRockingAnimator;

    /// The last collision with another hull, for the turn-back at the edge of the map to steer away from.
    std::optional<Collision> col;
    /// Set by the tutorial: a bot so marked fires without asking the referee.
    bool isFirstTutor = false;
    /// Set by a lock-on that has lost sight of this ship.
    bool isBack = false;

    Ship();
    ~Ship() override;

    // Life

    void InitAsSelfShip(Quorvane::Player& player);
    void InitAsOtherShip(Quorvane::Player* player);
    void InitAsBotShip(Quorvane::Player& player);
    void InitSupportWeapon();
    void StartShip();
    void StopShip();
    /// Leaves the ship ready for another owner. The room returns it to the pool.
    void DespawnShip();

    // Who she is

    int PlayerId() const { return _playerId; }
    /// Null before the initialisation and after the despawn.
    Quorvane::Player* Player() const { return _player.Get(); }
    /// Whether `PlayerId` is this client's id in the room.
    bool IsMine() const;
    /// Whether her participant is the local player.
    bool IsSelf() const;
    bool IsEnemyToSelf() const;
    bool IsEnemy(const Ship& otherShip) const;
    const std::string& PlayerName() const { return _playerName; }
    const std::string& ShipName() const { return _shipName; }
    int PlayerLevel() const;
    bool GunsMainPrem() const;
    bool GunsSupPrem() const;
    int Kills() const;
    int Damage() const;
    /// The cannonballs that she has fired on this client, over all her lives: the test drive reads it.
    int BallsFired() const { return _ballsFired; }
    void CountBallFired() { ++_ballsFired; }

    /// Her stats. Throws before the initialisation and after the despawn.
    const ShipDummy& Dummy() const;
    bool HasDummy() const { return _dummy != nullptr; }
    ShipCategory Category() const;
    bool IsPremium() const;

    // Her parts

    /// Null before the initialisation and after the despawn.
    ShipView* View() const { return _view.Get(); }
    Node& SoundObject() const;
    Node& IndicatorSails() const;
    Node& IndicatorHulls() const;
    ShipPhysController& PhysController() const { return *_physController; }
    ShipWeaponMain& Weapon() const { return *_weapon; }
    ShipSupportWeapon& SupportWeapon() const;

    // Sailing

    /// Ignored while the ship is stopped.
    void SetSpeed(int gear);
    /// From -1, hard to port, to 1.
    void SetSteer(float ratio);
    int SpeedIndex() const { return _speedIndex; }
    /// Sets the gear even while the ship is stopped.
    void SetSpeedIndex(int gear);
    /// Whether the player has yet to raise her sails, and has done so too seldom to know how.
    bool NeedsMoveHint() const;
    void StopSails();
    void FullStop();
    /// Each physics step, on the client that sails her. On every other, `Speed` stays 0.
    void OnFixedUpdate();
    float Speed() const { return _speed; }
    Vec3 Velocity() const;

    // Shooting

    /// Asks the battle hub for one shot and, when it agrees, has every client fire it.
    void NetShootGunBall(Vec3 start, Vec3 startFX, Vec3 end, int maxDistance, CannonballType type, Broadside sector,
                         int gunIndex);
    void RpcShootGunBall(Vec3 start, Vec3 startFX, Vec3 end, int maxDistance, CannonballType type, int gunIndex);

    // Health. A hull at 0 does not sink her: only `SetDeath` does.

    int HullHealth() const { return _hull.Current(); }
    int HullsHealthMax() const { return _hull.Maximum(); }
    int SailsHealth() const { return _sails.Current(); }
    int SailsHealthMax() const { return _sails.Maximum(); }
    int GetHealth(PartType part) const;
    bool HullDead() const { return HullHealth() <= 0; }
    bool SailsDead() const { return SailsHealth() <= 0; }
    bool NotSailsDead() const { return !SailsDead(); }
    /// The share of her drive that the sails still give.
    float SailsRate() const;
    /// `attacker` may be null.
    void SetHealth(Ship* attacker, PartType part, int health);

    /// Times are the room server's milliseconds. A repair's amount is in points, the buff's in percent.
    void RestoreHulls(int startTime, int duration, int amount);
    void RestoreSails(int startTime, int duration, int amount);
    void BuffSpeed(int startTime, int duration, int amount);
    void UpdateConsumables();

    bool Dead() const { return _isDead; }
    bool NotDead() const { return !_isDead; }
    Ship* Killer() const { return _killer.Get(); }
    void SetKiller(Ref<Ship> killer) { _killer = killer; }
    void SetDeath();
    void Hide();

    // How far her guns are upgraded, from 0 to 1.

    float CalcDamageProgress(bool main) const;
    float CalcRangeProgress(bool main) const;
    float CalcReloadProgress(bool main) const;
    float CalcMainDamageProgress() const { return CalcDamageProgress(true); }
    float CalcSupportDamageProgress() const { return CalcDamageProgress(false); }
    float CalcMainRangeProgress() const { return CalcRangeProgress(true); }
    float CalcSupportRangeProgress() const { return CalcRangeProgress(false); }
    float CalcMainReloadProgress() const { return CalcReloadProgress(true); }
    float CalcSupportReloadProgress() const { return CalcReloadProgress(false); }

private:
    /// A repair or a buff while it lasts.
    struct Ability {
        std::string_view sound;  // Without "_Start" or "_Stop".
        Lifetime timer;
        std::function<void()> end;  // Empty unless it is running.
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    void OnRoomSpawn() override;
    void OnRoomDespawn() override;
    void OnMasterChanged();
    std::optional<Rooms::ObjectState> WriteState() override;
    void ReadState(const PropertyList& values) override;
    void OnRpc(std::string_view method, const PropertyList& arguments, int senderActor) override;
    Rooms::Motion CurrentMotion() const;

    void CommonInit(Quorvane::Player& player, ShipOwner owner);
    void SpawnView();
    void StartRocking();
    void StartSounds();
    void ApplyCosmetics();
    void SizeColliders();
    void PublishCosmetics(const Quorvane::Player& player);
    void ShowAsOtherShip();
    void ToggleSector(const LogicArgs& args);

    void Tilt();
    void ConsumeFirstMoveHint();
    void PostSound(std::string_view event) const;
    void KeepEffect(BaseEffect& effect);
    void EndOwnEffects();

    void RefreshHealthView();
    void Restore(PartHealth& part, Ability& ability, int startTime, int duration, int amount);
    void StartAbility(Ability& ability, int duration, std::function<void()> onEnd = {});
    static void EndAbility(Ability& ability);

    Ref<ShipPhysController> _physController;
    Ref<ShipWeaponMain> _weapon;
    std::unique_ptr<ShipSupportWeapon> _supportWeapon;
    /// Made at its first use, so that a ship also stands without the battle screens, as in a test of her view.
    ShipHud& Hud();
    std::unique_ptr<ShipHud> _hud;
    Ref<ShipView> _view;
    Ref<AnimShipDeath> _animDeath;
    std::vector<PlayingEffect> _shipEffects;

    int _playerId = 0;
    int _ballsFired = 0;
    Ref<Quorvane::Player> _player;
    std::string _playerName;
    std::string _shipName;
    std::unique_ptr<ShipDummy> _dummy;
    Lifetime _life;  // From the room's spawn to `DespawnShip`.

    bool _inited = false;
    bool _stopped = true;
    bool _markActive = true;  // The first-move hint has been dealt with.
    int _speedIndex = 0;
    float _speed = 0;
    double _lastCollisionEffectTime = -TIME_BETWEEN_EFFECTS;

    PartHealth _hull;
    PartHealth _sails;
    Ability _hullRepair{"Ability_RepairHulls"};
    Ability _sailsRepair{"Ability_RepairSails"};
    Ability _speedBuff{"Ability_Mistral"};
    bool _isDead = false;
    Ref<Ship> _killer;
};

}  // namespace Quorvane
