#pragma once

#include "battle/IBattleInputListener.h"
#include "battle/ships/ShipTypes.h"

namespace Platform {
class Rigidbody;
}

namespace Quorvane {

enum class ShipOwner { OwnPlayer, OtherPlayer, Bot };

/// What the wind adds to a ship's drive, as a share of it, when she heads into the wind and when she runs before it.
struct WindInfo {
    float UpWindMultiplier = 0;
    float DownWindMultiplier = 0;
};

/// How quickly a class of ship answers its sails and its wheel.
struct ShipAcceleration {
    ShipCategory category{};
    float speedAcceleration = 0;
    float turnAcceleration = 0;
};

/// Turns the commanded gear and rudder into force and torque on the ship's body. Every client runs it for every ship.
/// The forces are chosen against the body's drag: gear g settles at g/3 of the sails' top speed, and at top speed a
/// full rudder comes round once in the wheel's turn time.
class ShipPhysController : public Component, public IBattleInputListener {
public:
    /// `controlledHere` says whether this client gives the ship its orders.
    void Init(ShipOwner shipOwner, const ShipDummy& stats, WindInfo windInfo, bool controlledHere);

    void SetSpeedIndex(int gear) { _speedIndex = gear; }
    void SetSteer(float ratio) { _steeringRatio = ratio; }
    void SetSailConditionRatio(float ratio) { _sailConditionRatio = ratio; }
    /// 0 removes the buff.
    void SetSpeedBuff(float gainPercent) { _speedBuffFactor = gainPercent / 100 + 1; }
    /// Where the wind blows to; zero in a calm.
    void SetWindDirection(Vec3 direction) { _windDirection = direction; }

    void StartShip();
    void FullStop();
    void DespawnShip();

    Vec3 Velocity() const;
    float CurrentSpeed() const { return glm::length(Velocity()); }
    /// The gear and the rudder follow their commands gradually; these are where they stand.
    float CurrentSpeedIndex() const { return _currentSpeedIndex; }
    float CurrentSteering() const { return _currentSteering; }
    /// The rudder as ordered, from -1 to 1.
    float SteeringRatio() const { return _steeringRatio; }

    // The participant is the one who acts on the HUD's controls, and a ship does not bounce.
    void OnSpeedChange(float speed) override {}
    void OnTurn(float steer) override {}
    void CheckBounce(Vec3 point) {}
    /// For debugging: the K key flips a flag and logs it.
    void UpdateCheatStatus();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SetPhysicalValues(const ShipDummy& stats);
    void Halt();
    float WindFactor() const;

    Ref<Rigidbody> _rigidbody;
    ShipOwner _shipOwner = ShipOwner::OwnPlayer;
    WindInfo _windInfo;
    Vec3 _windDirection;
    float _accelerationSpeed = 1;      // Gears a second.
    float _turnAccelerationSpeed = 1;  // Full rudders a second.
    float _forwardForceValue = 0;      // For each gear.
    float _steerForceValue = 0;        // Yaw acceleration for each unit of speed, at full rudder.

    int _speedIndex = 0;
    float _steeringRatio = 0;
    float _currentSpeedIndex = 0;
    float _currentSteering = 0;
    float _sailConditionRatio = 1;
    float _speedBuffFactor = 1;
    bool _stopped = true;
    bool _isCheat = false;
};

}  // namespace Quorvane
