/*
 * Carries every change of a ship's health to her physics, model, sound and screen, and runs her
 * repairs, her speed buff and her death. The referee's values enter through `SetHealth`; repairs
 * advance through `UpdateConsumables`, and both end in `RefreshHealthView`. A repair has two
 * halves: `PartHealth` counts the points, and an `Ability` times the sounds and the clean-up.
 */
#include "base/Enum.h"
#include "base/Format.h"
#include "battle/BattleServices.h"
#include "battle/P2PNet.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipHud.h"
#include "battle/ships/ShipPhysController.h"
#include "battle/ships/ShipSounds.h"
#include "battle/views/AnimShipDeath.h"
#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ViewData.h"
#include "room/RoomClient.h"

namespace Quorvane {
namespace {

// The floor of `SailsRate`: sails at 20 of 100 still give 0.3, and so do sails shot away.
constexpr float MinSailsRate = 0.3f;

}  // namespace

int Ship::GetHealth(PartType part) const {
    if (part == PartType::Hull) return HullHealth();
    if (part == PartType::Sail) return SailsHealth();
    throw std::invalid_argument(Format("Unknown Part Type \"{0}\"", EnumName(part)));
}

float Ship::SailsRate() const {
    return Math::Clamp(_sails.Ratio(), MinSailsRate, 1);
}

// Handlers of `HealthChanged` run last and find everything up to date. The damage direction is
// shown only on the local player's ship, and not for harm that she did herself.
void Ship::SetHealth(Ship* attacker, PartType part, int health) {
    if (part == PartType::Hull) _hull.Set(health);
    if (part == PartType::Sail) _sails.Set(health);
    if (SailsDead()) StopSails();
    RefreshHealthView();
    if (IsSelf() && attacker && attacker->PlayerId() != _playerId) Hud().UpdateDamageDirection(*attacker);
    HealthChanged.Raise();
}

void Ship::RefreshHealthView() {
    _physController->SetSailConditionRatio(SailsRate());
    if (_view) {
        _view->SetHullsRatio(_hull.Ratio());
        _view->SetSailsRatio(_sails.Ratio());
    }
    if (IsSelf()) {
        GetEngine().Get<AudioEngine>().SetParameter("RTPC_PlayerHealth", _hull.Ratio() * 100);
        Hud().ShowOwnHealth(_hull, _sails);
    } else {
        Hud().ShowOtherHealth(_hull, _sails);
    }
}

void Ship::RestoreHulls(int startTime, int duration, int amount) {
    Restore(_hull, _hullRepair, startTime, duration, amount);
}

void Ship::RestoreSails(int startTime, int duration, int amount) {
    Restore(_sails, _sailsRepair, startTime, duration, amount);
}

// The repair counts from the server's start time, so the update here at once brings what is
// already due: 50 points over 5000 ms, heard of 1000 ms late, give 10 immediately.
void Ship::Restore(PartHealth& part, Ability& ability, int startTime, int duration, int amount) {
    part.StartRepair(startTime, duration, amount);
    UpdateConsumables();
    StartAbility(ability, duration);
    // The tutorial's ship has no class of its own among the effects.
    KeepEffect(PresentationServices::ViewData().Effects().SpawnShipHeal(
        GetNode(), Category() == ShipCategory::Tutorial ? _view->deathCategory : Category()));
}

void Ship::UpdateConsumables() {
    if (!_hull.IsRepairing() && !_sails.IsRepairing()) return;
    const int now = BattleServices::Net().Client().ServerTime();
    // Both parts advance before the test; calls placed inside the `||` would skip the sails
    // whenever the hull had changed.
    const bool hullChanged = _hull.AdvanceRepair(now);
    const bool sailsChanged = _sails.AdvanceRepair(now);
    if (hullChanged || sailsChanged) RefreshHealthView();
}

void Ship::BuffSpeed(int startTime, int duration, int amount) {
    _physController->SetSpeedBuff(static_cast<float>(amount));
    StartAbility(_speedBuff, duration, [this] { _physController->SetSpeedBuff(0); });
}

// Durations come in milliseconds, so 2500 waits 2.5 seconds. Starting again while one runs cancels
// the old timer, which would otherwise cut the new run short, and replaces `end` without calling
// it.
void Ship::StartAbility(Ability& ability, int duration, std::function<void()> onEnd) {
    const bool isHeard = IsSelf();
    const std::string sound(ability.sound);
    if (isHeard) ShipSounds::PostOnCamera(sound + "_Start");
    ability.end = [=] {
        if (isHeard) ShipSounds::PostOnCamera(sound + "_Stop");
        if (onEnd) onEnd();
    };
    ability.timer.CancelCallbacks();
    Boot::WaitTime(static_cast<float>(duration) / 1000, ability.timer, [&ability] { EndAbility(ability); });
}

void Ship::EndAbility(Ability& ability) {
    ability.timer.CancelCallbacks();
    // `end` is emptied before it is called, so an ability ended early by `EndOwnEffects` is not
    // ended twice.
    if (ability.end) std::exchange(ability.end, nullptr)();
}

void Ship::EndOwnEffects() {
    for (PlayingEffect& effect : std::exchange(_shipEffects, {})) effect.Deinit();
    for (Ability* ability : {&_hullRepair, &_sailsRepair, &_speedBuff}) EndAbility(*ability);
    _hull.StopRepair();
    _sails.StopRepair();
}

// Works once per life; `OnRoomSpawn` clears the flag. The sinking animation takes over her
// position and heading, then she is hidden, and `ShipDeath` handlers meet a ship already switched
// off.
void Ship::SetDeath() {
    if (_isDead) return;
    _isDead = true;
    if (_view)
        _animDeath = BattleServices::SpawnAnimShipDeath().Init(GetNode().Position(), GetNode().Rotation(), *this);
    Hide();
    ShipDeath.Raise(*this);
}

void Ship::Hide() {
    for (const char* event : {"Ship_Ambients_Stop", "Ship_Sails_Stop", "Ship_Burn_Stop", "Ship_TurnShipWheel_Stop"})
        PostSound(event);
    ShipHud::HideFirstMoveHint();
    FullStop();
    Disable();
    Hud().Hide();
    // Also takes the speed buff off the physics, through its `end`.
    EndOwnEffects();
}

}  // namespace Quorvane
