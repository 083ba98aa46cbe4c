/*
 * Drives one ship's share of the battle screen. ShowAsOwnShip or ShowAsOtherShip picks the kind of
 * sector controller and spawns the matching indicators. The player's own ship also writes to the
 * shared bars, gauges and warnings reached through UIServices, while another ship has images and
 * texts of its own. Which members are set thus depends on how the ship was shown, so later calls
 * check them before use, and Deinit empties them again.
 */
#include "ui/battle_hud/ShipHudWidgets.h"

#include "battle/Match.h"
#include "battle/ships/PartHealth.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipPhysController.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "presentation/cameras/SceneCamera.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/Gauges.h"
#include "ui/battle_hud/SectorViewControllers.h"
#include "ui/battle_hud/UIBattle.h"
#include "ui/battle_hud/UICriticalDamage.h"
#include "ui/battle_hud/UIDamageDirection.h"
#include "ui/battle_hud/UIHullSails.h"
#include "ui/battle_hud/UIIndicators.h"
#include "ui/battle_hud/UIShipIndicators.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {
namespace {

// The comparison is strict: a ratio of 0.25 is not yet critical, 0.24 is.
constexpr float CriticalHullRatio = 0.25f;
constexpr float CriticalWarningSeconds = 5;

// Having no match counts as over, so that a health update then hides the warning instead of
// starting one.
bool IsBattleOver() {
    const Match* match = CoreServices::Find<Match>();
    return !match || match->Finished();
}

// Runs on each health update above the threshold, mostly with nothing to fade, hence the check
// before the hiding animation is played.
void FadeCriticalWarning() {
    if (UIServices::UI().CriticalDamage->Showed()) UIServices::UI().CriticalDamage->PlayHide();
    UIServices::UI().HullSails->PlayHullWarning(false);
}

}  // namespace

ShipHudWidgets::ShipHudWidgets(Ship& ship) : _ship(ship) {}

ShipHudWidgets::~ShipHudWidgets() = default;

void ShipHudWidgets::ShowAsOwnShip() {
    ReplaceSectorViews(std::make_unique<SelfSectorViewController>());
    _sectorViewController->InitController(_ship.Weapon());

    UIHullSails& bars = *UIServices::UI().HullSails;
    bars.SetHull(1, std::to_string(_ship.HullsHealthMax()));
    bars.SetSail(1, std::to_string(_ship.SailsHealthMax()));
    bars.PlayHullWarning(false);
    // Allows the critical warning again, once, for the life that begins here.
    _isShowed = false;

    _sight = UIServices::UI().Indicators->SpawnShipSight();
    _sight->Show();
}

void ShipHudWidgets::ShowAsOtherShip(bool withSectors) {
    ReplaceSectorViews(std::make_unique<EnemySectorViewController>());
    ShowEnemySectors(withSectors);
    _indicatorImages = UIServices::UI().Indicators->SpawnShipImages();
    _indicatorImages->Init(_ship);
    _indicatorTexts = UIServices::UI().Indicators->SpawnShipTexts();
    _indicatorTexts->Init(_ship);
}

// An active controller is shut down before the assignment destroys it. Passing null just removes
// the current one.
void ShipHudWidgets::ReplaceSectorViews(std::unique_ptr<ISectorViewController> controller) {
    if (_sectorViewController && _sectorViewController->Inited()) _sectorViewController->DeInit();
    _sectorViewController = std::move(controller);
}

void ShipHudWidgets::ShowEnemySectors(bool shown) {
    auto* controller = dynamic_cast<EnemySectorViewController*>(_sectorViewController.get());
    // The cast gives null for the own ship's controller and when there is none, so the call has no
    // effect there. A repeated request returns as well, which keeps InitController and DeInit
    // strictly in turn.
    if (!controller || controller->Inited() == shown) return;
    if (shown) {
        controller->InitController(_ship.Weapon());
    } else {
        controller->DeInit();
    }
}

// Disables the widgets but keeps hold of them; giving them back is left to Deinit.
void ShipHudWidgets::Hide() {
    if (_indicatorImages) _indicatorImages->Disable();
    if (_indicatorTexts) _indicatorTexts->Disable();
    if (_sight) _sight->Disable();
}

void ShipHudWidgets::Deinit() {
    // The timer's callback captures this object, so a pending one must not outlive the ship's time
    // on the screen.
    _warningTimer.CancelCallbacks();
    ReplaceSectorViews(nullptr);
    // The member is emptied before the widget is given back, so a second Deinit finds nothing to
    // return.
    if (const auto images = std::exchange(_indicatorImages, nullptr)) images->Deinit();
    if (const auto texts = std::exchange(_indicatorTexts, nullptr)) texts->Deinit();
    if (const auto sight = std::exchange(_sight, nullptr)) sight->Deinit();
}

void ShipHudWidgets::RefreshSectors() {
    if (_sectorViewController && _sectorViewController->Inited()) _sectorViewController->RefreshSectors();
}

void ShipHudWidgets::UpdateGauges(Vec3 windDirection) {
    const UIBattle& battle = *UIServices::UI().Battle;
    const ShipPhysController& propulsion = _ship.PhysController();
    const Vec3 bow = _ship.GetNode().Forward();
    // A zero vector stands for no wind. The angle and the dot product are still sent then, and
    // windActive tells the gauges that they mean nothing.
    const bool isWindy = windDirection != Vec3();

    if (battle.Rollometer) battle.Rollometer->turnProperty.SetValue(propulsion.CurrentSteering());
    if (battle.WindDirectionIndicator) {
        battle.WindDirectionIndicator->relativeWindAngle.SetValue(Math::SignedAngle(windDirection, bow, Math::Up));
        battle.WindDirectionIndicator->windActive.SetValue(isWindy);
    }
    if (const auto& speedometer = battle.SpeedometerFancy) {
        speedometer->currentSpeedValue.SetValue(propulsion.CurrentSpeed());
        speedometer->currentSpeedIndex.SetValue(propulsion.CurrentSpeedIndex());
        speedometer->currentGearIndex.SetValue(_ship.SpeedIndex());
        speedometer->windActive.SetValue(isWindy);
        // Positive when the wind vector and the bow point the same way, negative when they oppose,
        // and near 0 when they are at right angles.
        speedometer->relativeWindDot.SetValue(glm::dot(windDirection, bow));
    }
}

void ShipHudWidgets::ShowOwnHealth(const PartHealth& hull, const PartHealth& sails) {
    UIServices::UI().HullSails->SetHull(hull.Ratio(), std::to_string(hull.Current()));
    UIServices::UI().HullSails->SetSail(sails.Ratio(), std::to_string(sails.Current()));
    UpdateCriticalWarning(hull.Ratio());
}

// Decides afresh at each change of the own ship's health. The flag is set by the first critical
// reading and stays set, so a hull that goes 0.2, 0.3, 0.2 warns, fades and then stays quiet until
// ShowAsOwnShip clears it.
void ShipHudWidgets::UpdateCriticalWarning(float hullRatio) {
    if (_ship.Dead() || IsBattleOver()) {
        UIServices::UI().CriticalDamage->Hide();
        UIServices::UI().HullSails->PlayHullWarning(false);
    } else if (hullRatio >= CriticalHullRatio) {
        FadeCriticalWarning();
    } else if (!std::exchange(_isShowed, true)) {
        UIServices::UI().CriticalDamage->Show();
        UIServices::UI().HullSails->PlayHullWarning(true);
        // Five seconds later the ship may have sunk or the battle ended, so both are asked again
        // before fading.
        Boot::WaitTime(CriticalWarningSeconds, _warningTimer, [this] {
            if (_ship.NotDead() && !IsBattleOver()) FadeCriticalWarning();
        });
    }
}

void ShipHudWidgets::ShowOtherHealth(const PartHealth& hull, const PartHealth& sails) {
    if (_indicatorImages) _indicatorImages->SetHealth(hull.Ratio(), sails.Ratio());
}

void ShipHudWidgets::UpdateDamageDirection(const Ship& attacker) {
    const Vec3 toAttacker = attacker.GetNode().Position() - _ship.GetNode().Position();
    // The angle is taken against the camera's view and not the bow, so the mark agrees with what
    // the player sees. Flattening removes the camera's pitch.
    const Vec3 view = Math::Flat(Boot::SceneCamera().GetNode().Forward());
    UIServices::UI().DamageDirection->Damage(Math::SignedAngle(toAttacker, view, Math::Up));
    UIServices::UI().Battle->ShowDamage();
}

}  // namespace Quorvane
