/*
 * Moves a ship by force and torque instead of setting her velocity. Init turns the ship's stats
 * into force factors matched to the body's drag; each frame the gear and rudder creep toward their
 * orders, and each physics step turns their present values into thrust and yaw. Halting and
 * starting swap the body's inertia and gate the forces through _stopped. Init needs the body that
 * OnCreate looks up.
 */
#include "battle/ships/ShipPhysController.h"

#include "model/builders/ShipDummy.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace Quorvane {
namespace {

constexpr float TopGear = 3;
constexpr float DefaultAcceleration = 0.5f;

/// The acceleration that holds a speed of 1 against this drag.
float AgainstDrag(float drag) {
    // The divisor makes up for drag being taken off within the same step. Drag 0.5 with a step of
    // 0.02 gives 0.5 / 0.99, about 0.505. Drag times the step must stay below 1.
    return drag / (1 - drag * PhysicsStepTime);
}

float OrDefault(double acceleration) {
    return acceleration > 0 ? static_cast<float>(acceleration) : DefaultAcceleration;
}

bool IsInterpolated(ShipOwner shipOwner, bool controlledHere) {
    switch (shipOwner) {
        case ShipOwner::OwnPlayer: return true;
        case ShipOwner::OtherPlayer: return false;
        case ShipOwner::Bot: return controlledHere;
    }
    throw std::out_of_range("shipOwner");
}

}  // namespace

void ShipPhysController::OnCreate() {
    _rigidbody = GetNode().Require<Rigidbody>();
}

void ShipPhysController::Init(ShipOwner shipOwner, const ShipDummy& stats, WindInfo windInfo, bool controlledHere) {
    _shipOwner = shipOwner;
    _windInfo = windInfo;
    _steeringRatio = 0;
    SetPhysicalValues(stats);
    _rigidbody->interpolate = IsInterpolated(shipOwner, controlledHere);
}

void ShipPhysController::SetPhysicalValues(const ShipDummy& stats) {
    Rigidbody& body = *_rigidbody;
    body.mass = static_cast<float>(stats.Mass);
    body.drag = static_cast<float>(stats.SpeedReaction);
    body.angularDrag = static_cast<float>(stats.TurnReaction);
    body.inertiaTensor.reset();

    const auto maxSpeed = static_cast<float>(stats.Sail.MaxSpeed);
    // The path sailed in one full turn at top speed, with TurnTime in milliseconds: 30000 at speed
    // 12 gives 360. Yaw per unit of speed is then 2π / 360, so half the speed takes twice as long
    // to come round. A zero length would divide by zero, hence the test below.
    const float circleLength = static_cast<float>(stats.Handweel.TurnTime) / 1000 * maxSpeed;
    _forwardForceValue = maxSpeed / TopGear * body.mass * AgainstDrag(body.drag);
    _steerForceValue = circleLength > 0 ? 2 * Math::Pi / circleLength * AgainstDrag(body.angularDrag) : 0;
    _accelerationSpeed = OrDefault(stats.SpeedAcceleration);
    _turnAccelerationSpeed = OrDefault(stats.TurnAcceleration);
}

void ShipPhysController::StartShip() {
    _stopped = false;
    _rigidbody->inertiaTensor.reset();  // With the token inertia of a halted ship, any bump would spin her round.
}

void ShipPhysController::Halt() {
    _rigidbody->velocity = {};
    _rigidbody->inertiaTensor = Vec3(1);
}

void ShipPhysController::FullStop() {
    Halt();
    _currentSpeedIndex = 0;
    _stopped = true;
}

void ShipPhysController::DespawnShip() {
    Halt();
    // A ship that sank was switched off in mid-turn; her next life must not finish it.
    _rigidbody->angularVelocity = {};
    _steeringRatio = _currentSteering = 0;
}

Vec3 ShipPhysController::Velocity() const {
    return _rigidbody->velocity;
}

void ShipPhysController::OnFrame() {
    // This runs while the ship is stopped too, so a full stop lasts only if the ordered gear is
    // also 0. At the default 0.5 gears a second, going from 0 to 3 takes 6 seconds.
    _currentSpeedIndex =
        Math::MoveTowards(_currentSpeedIndex, static_cast<float>(_speedIndex), _accelerationSpeed * DeltaTime());
    // The wheel returns to the middle twice as fast as it is put over.
    const float wheelSpeed = _turnAccelerationSpeed * (Math::Approximately(_steeringRatio, 0) ? 2.f : 1.f);
    _currentSteering = Math::MoveTowards(_currentSteering, _steeringRatio, wheelSpeed * DeltaTime());
}

void ShipPhysController::OnPhysicsStep() {
    if (_stopped) return;
    // Wind and buff add up rather than multiply: a wind factor of 1.2 and a buff factor of 1.1
    // give 1.3.
    const float drive = _currentSpeedIndex * _sailConditionRatio * (WindFactor() + _speedBuffFactor - 1);
    _rigidbody->AddForce(GetNode().Forward() * _forwardForceValue * drive);
    _rigidbody->AddTorque(Math::Up * CurrentSpeed() * _steerForceValue * _currentSteering, ForceMode::Acceleration);
}

float ShipPhysController::WindFactor() const {
    if (_windDirection == Vec3()) return 1;
    // Halving the angle maps 0 to 180 degrees onto 1 to 0: a following wind gives the full
    // DownWindMultiplier, a head wind the UpWindMultiplier, and a beam wind a blend at about 0.71.
    const float following = std::cos(Math::Angle(GetNode().Forward(), _windDirection) / 2 * Math::Deg2Rad);
    return 1 + Math::LerpUnclamped(_windInfo.UpWindMultiplier, _windInfo.DownWindMultiplier, following);
}

void ShipPhysController::UpdateCheatStatus() {
    if (_shipOwner != ShipOwner::OwnPlayer || !GetEngine().Get<Input>().WasKeyPressed(Key::K)) return;
    _isCheat = !_isCheat;
    Log::Error("Super Wind Speed {}", _isCheat ? "activated" : " deactivated");
}

}  // namespace Quorvane
