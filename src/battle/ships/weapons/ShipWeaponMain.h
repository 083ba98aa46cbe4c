#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/ships/Constants.h"
#include "battle/ships/ShipTypes.h"
#include "core/components/BaseBehaviour.h"

namespace Quorvane {

class GunView;
class WeaponSector;

enum class WeaponState { Unknown, Prepare, Ready, Shooting, Loading, NoSector };

/// A ship's main battery: four firing sectors, the shot they are loaded with, and the current sector, which is the one
/// that the local player looks into. The participant or the bot drives it each frame; it never reads the camera itself.
class ShipWeaponMain : public BaseBehaviour {
public:
    using Side = ::Contracts::Enums::Broadside;
    using SectorMap = std::map<Side, Ref<Quorvane::WeaponSector>>;

    static constexpr float ShipCenterForwardOffset = 5;
    // Thresholds on one draw from 0 to 1.
    static constexpr float ChanceToUseBombs = 0.04f;
    static constexpr float ChanceToUseChains = 0.2f;

    bool firingBlocked = false;  // Set by the template.
    Event<CannonballType> CannonballTypeChanged;
    Event<Side> currentSectorChanged;

    /// For a ship that fires from this client.
    void Init(Quorvane::Ship& ship, Node& gunsAnchors);
    /// For another player's ship, whose guns only flash and sound.
    void InitGuns(Quorvane::Ship& ship, Node& gunsAnchors);
    void Deinit();

    /// Null after `Deinit`.
    Quorvane::Ship* Ship() const { return _ship.Get(); }
    int MinDistance() const { return Constants::MinShootDistance; }
    int MaxDistance() const;
    /// In the order front, back, left, right.
    const SectorMap& Sectors() const { return _sectors; }
    std::vector<Ref<Quorvane::WeaponSector>> SectorsList() const;
    /// By their index.
    const std::vector<Ref<GunView>>& Guns() const { return _guns; }
    /// A sector without guns is never ready.
    bool AllSectorsReady() const;
    bool AnySectorReady() const;
    WeaponState GetSectorWeaponState(const Quorvane::WeaponSector& sector) const;

    /// Each frame: lets the running volleys go on.
    void UpdateWeapon();

    // The current sector

    Side Broadside() const { return _broadside; }
    /// Null without sectors.
    Quorvane::WeaponSector* CurrentSector() const;
    /// The current sector, once its state is known.
    Quorvane::WeaponSector* WeaponSector() const;
    WeaponState GetCurrentSectorWeaponState() const;
    WeaponState LastCurrentSectorWeaponState() const { return _lastCurrentSectorWeaponState; }
    /// True when it changed. Looking between two sectors changes nothing.
    bool UpdateCurrentSector(Vec3 cameraDirection);
    /// Lays its guns ahead of the camera's target, or along the camera without one.
    void UpdateCurrentSectorAngle(const Quorvane::Ship* cameraShipTarget, Vec3 cameraDirection, bool sectorChanged);
    /// Chimes when it has reloaded.
    void UpdateCurrentSectorWeaponState();

    // Aiming. `MaxSide` stands for no sector.

    Side GetSectorFromAngle(float angle) const;
    Side CalcSector(Vec3 point) const;
    Vec3 GetAccuratePredictedPosition(const Quorvane::Ship& target) const;
    Vec3 GetPredictedPosition(const Quorvane::Ship& target) const;
    Vec3 GetLeadingOffset(const Quorvane::Ship& target) const;

    // Firing

    bool TryFireFromBroadside(Side broadside);
    void TryFireFromCurrentSector();
    /// Arms the ready squads of a sector, or of the current one for null.
    void SetShootingParameters(Vec3 targetPosition, Quorvane::WeaponSector* overrideSector);

    CannonballType BallType() const { return _ballType; }
    /// Abandons every volley and reloads all round.
    void ChangeBallType(CannonballType type);
    void ChangeBallTypeInstant(CannonballType type);
    /// What a bot loads next.
    CannonballType RollBallTypeProbability() const;

    // Lock-on: fires a sector by itself once a target has stayed in clear view for long enough.

    void StartTargeting(Quorvane::Ship& target, Side side);
    void StopTargeting(Quorvane::Ship& target, Side side);
    void TimerStopTargeting(Quorvane::Ship& ship);
    /// 1 once a side has locked on, else 0.
    float GetCurrentAccuracy(Side side) const;
    void SetTargeting(float value, Side side);
    void PlayerResurrected();

private:
    struct SideAndCoroutineContainer {
        RoutineHandle crt;
        Side side{};
    };

    float BearingOf(Vec3 direction) const;
    void ShowCooldown(const Quorvane::WeaponSector& sector, bool withDischargeTime);

    Routine Targeting(float lockTime, Ref<Quorvane::Ship> target, Side side);
    bool IsViewBlocked(const Quorvane::Ship& target) const;
    void TargetCompleted(const Quorvane::Ship& target, Side side, Quorvane::WeaponSector& sector);
    void SafeRemove(Quorvane::Ship& target);

    Ref<Quorvane::Ship> _ship;
    SectorMap _sectors;
    std::vector<Ref<GunView>> _guns;
    CannonballType _ballType = CannonballType::Normal;
    // These two last from one life of a pooled ship to the next.
    Side _broadside = Side::Front;
    WeaponState _lastCurrentSectorWeaponState = WeaponState::Unknown;

    std::map<const Quorvane::Ship*, SideAndCoroutineContainer> _targets;
    std::array<float, static_cast<size_t>(Side::MaxSide)> _isTargeting{};
};

}  // namespace Quorvane
