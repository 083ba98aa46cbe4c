/*
 * Carries out a ship's sailing orders and shows their effect. Gear and rudder orders are limited
 * here, passed to the physics controller, and echoed in sails, sounds and the movement hint. The
 * frame and fixed updates go the other way, reading the controller's speed and steering to drive
 * the rocking, the tilt and the gauges. Collisions with other hulls add an effect at a limited
 * rate.
 */
#include "base/Strings.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipHud.h"
#include "battle/ships/ShipPhysController.h"
#include "platform/audio/AudioEngine.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Animator.h"
#include "presentation/PresentationServices.h"
#include "presentation/sound/AudioEffectsViewData.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {
namespace {

constexpr std::string_view HintCountKey = "InGameTutor";
constexpr int MostHints = 2;

void RollToward(Node& node, float roll, float factor) {
    node.SetLocalRotation(Math::Lerp(node.LocalRotation(), Math::Euler(0, 0, roll), factor));
}

}  // namespace

void Ship::SetSpeed(int gear) {
    if (_player && !_stopped) SetSpeedIndex(Math::Clamp(gear, 0, MaxSpeedLevel));
}

void Ship::SetSpeedIndex(int gear) {
    // ReadState may repeat the same gear many times; returning here keeps the sounds and sails
    // from starting anew. Unlike SetSpeed, this takes a stopped ship too, which StopSails relies
    // on.
    if (gear == _speedIndex) return;
    PostSound(_isDead || gear <= 0 ? "Ship_Sails_Stop" : "Ship_Sails_Start");
    _speedIndex = gear;
    _physController->SetSpeedIndex(gear);
    if (_view) _view->ShipSails().SetSpeedIndex(_isDead ? 0 : gear);
    if (gear > 0) ConsumeFirstMoveHint();
}

bool Ship::NeedsMoveHint() const {
    return !_markActive && GetEngine().Get<Preferences>().GetInt(HintCountKey) <= MostHints;
}

void Ship::ConsumeFirstMoveHint() {
    if (_markActive || Strings::Contains(GetEngine().SceneName(), "Tutorial")) return;
    // Set before the stored count goes up, so one ship counts at most once however often she gets
    // under way.
    _markActive = true;
    auto& preferences = GetEngine().Get<Preferences>();
    preferences.SetInt(HintCountKey, preferences.GetInt(HintCountKey) + 1);
    ShipHud::HideFirstMoveHint();
}

void Ship::SetSteer(float ratio) {
    // A NaN would pass through the clamp and spoil the steering for good, since the controller
    // moves its rudder on from the previous value.
    if (!std::isfinite(ratio)) return;
    _physController->SetSteer(Math::Clamp(ratio, -1, 1));
    if (IsSelf() && !_isDead) PostSound(std::abs(ratio) >= 1 ? "Ship_TurnShipWheel_Start" : "Ship_TurnShipWheel_Stop");
}

void Ship::StopSails() {
    SetSpeedIndex(0);
    if (IsSelf()) ShipHud::ResetSpeedControl();
}

void Ship::FullStop() {
    // This zeroes the ordered gear. Without it the controller's OnFrame would wind the gear up
    // again after its own FullStop had cleared it.
    StopSails();
    _physController->FullStop();
}

void Ship::OnFixedUpdate() {
    if (_stopped) return;
    _speed = _physController->CurrentSpeed();
    if (shipRockingAnimator) shipRockingAnimator->SetFloat(SpeedFloatId, _speed);
}

void Ship::OnFrame() {
    if (!_inited) return;
    const Vec3 wind = BattleServices::Match().WindDirection();
    Tilt();
    UpdateConsumables();
    Hud().RefreshSectors();
    _physController->SetWindDirection(wind);
    _view->SetSailsWind(wind);
    if (IsSelf()) Hud().UpdateGauges(wind);
}

void Ship::Tilt() {
    const float steering = _physController->CurrentSteering();
    GetEngine().Get<AudioEngine>().SetParameter("RTPC_ShipTurn", steering, &SoundObject());
    // A ship in gear 0 rights herself even with the rudder over and some way still on her.
    const float roll = _speedIndex == 0 ? 0 : steering * _view->tiltMax;
    // A share of the remaining angle, not a fixed step: a tiltSpeed of 2 in a frame of 0.02 s
    // closes 4% of the gap.
    const float factor = _view->tiltSpeed * DeltaTime();
    _view->GetNode().SetLocalPosition({});
    RollToward(_view->GetNode(), roll, factor);
    RollToward(*_view->guns, -roll, factor);  // The guns stay level.
}

void Ship::OnCollisionEnter(const Collision& collision) {
    if (!_inited || collision.other->Layer() != Layers::Hull) return;
    // Stored before the time check, so col holds the latest hull contact even when its effect is
    // held back.
    col = collision;
    if (GameTime() - _lastCollisionEffectTime < TIME_BETWEEN_EFFECTS) return;
    _lastCollisionEffectTime = GameTime();
    KeepEffect(PresentationServices::ViewData().Effects().SpawnShipCollideEffect(GetNode().Position()));
    PresentationServices::ViewData().SoundEffects().SpawnShipCollideEffect(GetNode().Position(), Math::Forward,
                                                                           SoundObject());
}

}  // namespace Quorvane
