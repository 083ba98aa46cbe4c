/*
 * Moves a cannonball along its precomputed arc and takes it through its reuse. Fire must follow
 * each spawn, as a spawned ball has no radius and ignores frames and contacts until then. Each
 * frame places the ball by its time in flight, and the physics body serves only to report
 * contacts. The flight ends at a contact that spends the ball, when its time runs out or when the
 * room is left.
 */
#include "battle/ships/Ball.h"

#include "backend/BackendEx.h"
#include "battle/BattleServices.h"
#include "battle/P2PNet.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/BallView.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

void Ball::OnSpawn() {
    body->isKinematic = false;
    body->useGravity = false;
    // A trigger reports contacts without pushing anything, so the arc stays exactly as calculated.
    sphere->isTrigger = true;
    Reset();
}

void Ball::OnDespawn() {
    _ship = nullptr;
    if (_view) _view = _view->DeinitDelayed();
    Reset();
}

// Runs on spawn and on despawn, so no radius or list of struck ships carries over into the next
// shot.
void Ball::Reset() {
    sphere->radius = 0;
    _fired = false;
    _shipSailsHits.clear();
}

void Ball::Fire(Ship& ship, bool premium, CannonballType type, Vec3 start, Vec3 startFx, Vec3 end, int maxDistance) {
    _ship = ship;
    _type = type;
    _premium = premium;
    // The arc needs the type's speed and radius up front; changing _type later would not alter it.
    _flight = BallFlight(type, start, end, maxDistance, static_cast<float>(BackendEx::GetBallSpeed(type)));
    sphere->radius = BallFlight::Radius(type);
    GetNode().SetPosition(start);
    _view = PresentationServices::ViewData().SpawnBall(type, GetNode());
    _time = 0;
    _fired = true;
    ship.CountBallFired();
}

bool Ball::IsSelf() const {
    return _ship && BattleServices::PlayersHolder().IsSelf(*_ship);
}

void Ball::OnFrame() {
    if (!_fired) return;
    // Aimed 100 m away at 50 m/s, the ball is given up after 4 seconds.
    if (!BattleServices::Net().InRoom() || _time > _flight.MaxTime()) {
        Despawn();
        return;
    }
    const Vec3 previous = GetNode().Position();
    const Vec3 position = CalcPosAtTime(_time);
    GetNode().SetPosition(position);
    // At time 0 the ball is still at its start, so the step is zero and has no direction to look
    // along.
    if (_time > 0) GetNode().SetRotation(Math::LookRotation(position - previous));
    // Advanced after placing the ball, so the first frame shows it at the muzzle.
    _time += DeltaTime();
}

}  // namespace Quorvane
