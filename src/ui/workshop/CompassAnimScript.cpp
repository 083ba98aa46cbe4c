/*
 * Sends one gun upgrade to the backend and plays the answer as a spin. OnStart picks both stopping
 * angles and hooks the button; a press goes through UpGradeShip, whose callback starts the Spin
 * routine. Spin raises success or fail after a delay, and OnFrame, which turns the dial all along,
 * waits for one of those flags before it brakes the arrow and fires the closing trigger. The
 * routine and the frame loop share nothing but these flags and speedOfRotation.
 */
#include "ui/workshop/CompassAnimScript.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/CoreServices.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/workshop/UICannonsUpgrade.h"
#include "ui/workshop/UIWorkshop.h"

namespace Quorvane {

using namespace Models;

namespace {

constexpr float SpinSpeed = 400;
constexpr float SpinSeconds = 2;
// AngleToTarget never exceeds 180, so a threshold of 150 is passed only while the arrow is within
// 30 degrees of the point opposite its target.
constexpr float FarFromTarget = 150;
constexpr float Stopped = 0.5f;

struct Gun {
    const char* position;
    const char* calibre;
};

// Reads the workshop's toggles: cannonsOrFalconets chooses which of the two settings counts, and 0
// or 1 chooses the calibre. With cannonsOrFalconets true and falconState 1 the result is "support"
// with Ft14. Any other setting gives no gun, and UpGradeShip then sends nothing.
std::optional<Gun> GunOf(const UIWorkshop& workshop) {
    const int setting = workshop.cannonsOrFalconets ? workshop.falconState : workshop.cannonsState;
    if (setting != 0 && setting != 1) return std::nullopt;
    if (!workshop.cannonsOrFalconets) return setting == 0 ? Gun{"main", Calibres::Ft36} : Gun{"main", Calibres::Ft42};
    return setting == 0 ? Gun{"support", Calibres::Ft8} : Gun{"support", Calibres::Ft14};
}

}  // namespace

void CompassAnimScript::OnStart() {
    speedOfRotation = 0;
    TakeInfo = UIServices::UI().Workshop;
    chanceRateToDisplay->SetText(Format("{0}%", chanceRate));
    directionOfArrowRotation = -1;
    directionOfSuccessZoneRotation = 1;
    arrowTransform = RectTransform::Of(arrow->GetNode());
    // Has to be set before calculateChances, which reads the zone's angle.
    zoneSuccessTransform = RectTransform::Of(maskOfCompass->GetNode());
    calculateChances();
    // Handlers already on the button are dropped first, so that a press leads to this one alone.
    upgradeButton->Clicked.Clear();
    upgradeButton->Clicked.Add(*this, [this] { PressUpgradeButton(modeUpgrade); });
}

// Picks a random stopping angle in each sector, keeping 5% of the sector's width clear at both
// edges so that the arrow does not rest on a border. At 25 percent, a is -90 and the success angle
// lies between -85.5 and -4.5; b is -256.5, so the fail angle lies between -346.5 and -103.5. Both
// are counted from the zone's present angle. The min and max are needed because the products are
// negative, which turns their order round.
void CompassAnimScript::calculateChances() {
    Random& random = GetEngine().GetRandom();
    const float a = chanceRate * 0.01f * -360;
    angleForCompassSuccessArrow = random.Range(std::min(0.05f * a, 0.95f * a), std::max(0.05f * a, 0.95f * a));
    const float b = (-360 - a) * 0.95f;
    const float low = -360 - b, high = a + b;
    angleForCompassFailArrow = random.Range(std::min(low, high), std::max(low, high));
    const float zone = zoneSuccessTransform->Angle();
    targetSuccess->SetAngle(zone + angleForCompassSuccessArrow);
    targetFail->SetAngle(zone + angleForCompassFailArrow);
}

// Changes the stored chance and the drawn zone. The label and the stopping angles are worked out
// in OnStart, from the chance that is set by then.
void CompassAnimScript::UpdateChanceRate(float chance) {
    chanceRate = chance;
    maskOfCompass->SetFillAmount(chance * 0.01f);
}

void CompassAnimScript::SetChance() {
    maskOfCompass->SetFillAmount(chanceRate * 0.01f);
}

void CompassAnimScript::PressUpgradeButton(const std::string& mode) {
    // Only the first press gets past this, as nothing in the class clears the flag; a second one
    // would send another paid roll.
    if (std::exchange(upgradeButtonClicked, true)) return;
    Log::Warning("PressUpgradeButton {}", mode);
    UpGradeShip(mode);
}

void CompassAnimScript::UpGradeShip(const std::string& state) {
    Backend* backend = CoreServices::Find<Backend>();
    if (!backend || !backend->PlayerData().HasUser() || !TakeInfo) return;
    const int shipId = backend->CurrentShip();
    const MoravelData* ship = BackendServices::CommonData().GetShipDataSafe(shipId);
    if (!ship) return Log::Error("Error in upgrading ship: no ship with id = {}", shipId);
    const UIWorkshop& workshop = *TakeInfo;
    if (state == "DmgCannon") {
        Log::Info("{} UpGradeShip: cannonsState = {}, falconState = {}, cannonsOrFalconets = {}", GetNode().Name(),
                  workshop.cannonsState, workshop.falconState, workshop.cannonsOrFalconets);
    }
    struct Characteristic {
        const char* name;
        const char* suffix;
    };
    // An unknown mode leaves this empty, and the method then ends without a request.
    std::optional<Characteristic> characteristic;
    if (state == "DmgCannon") characteristic = {WeaponChars::Damage, ".Dmg"};
    if (state == "RangeCannon") characteristic = {WeaponChars::Range, ".Range"};
    if (state == "ReloadCannon") characteristic = {WeaponChars::Reload, ".Reload"};
    const auto gun = GunOf(workshop);
    if (!characteristic || !gun) return;

    const UIShipInfo& info = workshop.shipForUI();
    const std::string calibre = gun->calibre;
    const std::string path = "upgrade/" + info.nameOfShip + "/" + calibre + "/" + characteristic->name;
    // The price may be missing. The request goes out all the same, and only the money event is
    // skipped.
    const auto price = info.GetUpgradePrice(calibre + characteristic->suffix, shipId, false);
    // The level tried is the next one, which the record keeps per gun and characteristic.
    const int tried = [&] {
        // The literals must agree with WeaponChars::Damage and WeaponChars::Range, since any other
        // name is read as reload. In the same way, any calibre but the first three is read as
        // Ft14.
        const std::string_view c = characteristic->name;
        if (calibre == Calibres::Ft36)
            return c == "damage" ? info.nextLvldmgft36 : c == "range" ? info.nextLvlrangeft36 : info.nextLvlreloadft36;
        if (calibre == Calibres::Ft42)
            return c == "damage" ? info.nextLvldmgft42 : c == "range" ? info.nextLvlrangeft42 : info.nextLvlreloadft42;
        if (calibre == Calibres::Ft8)
            return c == "damage" ? info.nextLvldmgft8 : c == "range" ? info.nextLvlrangeft8 : info.nextLvlreloadft8;
        return c == "damage" ? info.nextLvldmgft14 : c == "range" ? info.nextLvlrangeft14 : info.nextLvlreloadft14;
    }();
    const std::string name = characteristic->name;
    const std::string position = gun->position;
    UpgradeWeaponAction(BackendServices::PlayerData(), {shipId, position, calibre, name})
        .Execute(*backend,
                 Guard([this, path, price, shipId, position, calibre, name, tried,
                        shipName = info.nameOfShip](const TransactionResult& result) {
                     // A lost roll succeeds without a changed value: it is shown, and counted, as a failure.
                     const bool took = WeaponUpgradeTook(result, shipId, position, calibre, name);
                     if (result.Success) {
                         if (name == WeaponChars::Damage) {
                             Log::Info(
                                 "{} upgrade {}.Dmg: path == {}, price.kind == {}, price.value = {}, this.name == {}",
                                 GetNode().Name(), calibre, path, price ? price->Kind : "", price ? price->Value : 0,
                                 GetNode().Name());
                         }
                         if (price) AnalyticsData::ChangeMoney(path, "upgrade", *price, GetNode().Name());
                         AnalyticsData::CannonUpgradeResult(took, shipName, calibre, name, tried);
                     }
                     // Runs for a failed request too: WeaponUpgradeTook is false unless the result
                     // succeeded, so the arrow then goes to the fail point.
                     compassEnable(took);
                     if (TakeInfo) TakeInfo->ForceRefresh();
                 }),
                 true);
}

void CompassAnimScript::compassEnable(bool outcome) {
    StartRoutine(Spin(outcome));
}

// The flags stay down during the wait, so OnFrame turns the dial at full speed: 400 degrees a
// second for 2 seconds is 800 degrees. Raising one flag at the end is what lets the braking begin.
Routine CompassAnimScript::Spin(bool outcome) {
    if (compassRootAnimator) compassRootAnimator->SetTrigger("HideStaff");
    speedOfRotation = SpinSpeed;
    if (compassAnimator) compassAnimator->SetTrigger("Zoom");
    co_await Wait::Seconds(SpinSeconds);
    (outcome ? success : fail) = true;
}

// Measures to the fail point whenever success is down, so it means something only once Spin has
// raised a flag.
float CompassAnimScript::AngleToTarget() const {
    const RectTransform& target = success ? *targetSuccess : *targetFail;
    return std::abs(Math::DeltaAngle(arrowTransform->Angle(), target.Angle()));
}

void CompassAnimScript::OnFrame() {
    // OnStart sets both transforms together, so this one test covers the zone's as well.
    if (!arrowTransform) return;
    // The arrow and the zone take the same step in opposite directions, so a speed of 0 halts
    // both.
    const float step = speedOfRotation * GetEngine().Time().delta;
    arrowTransform->SetAngle(arrowTransform->Angle() + step * static_cast<float>(directionOfArrowRotation));
    zoneSuccessTransform->SetAngle(zoneSuccessTransform->Angle() +
                                   step * static_cast<float>(directionOfSuccessZoneRotation));
    SetChance();
    if (!success && !fail) return;
    const float angle = AngleToTarget();
    // Latches: once the arrow has been far enough away, braking goes on while the angle shrinks.
    if (angle > FarFromTarget) fortuneWheel = true;
    if (fortuneWheel && !catched) {
        const float t = Math::Clamp01(catchSpeed * GetEngine().Time().delta);
        // The speed follows the remaining angle, and the 1 keeps the arrow creeping forward when
        // that angle nears 0. With catchSpeed 2 and a frame of 0.02 s, t is 0.04; at 160 degrees
        // the goal is 321, so 400 drops to 396.84. The clamp keeps a long frame from overshooting
        // the goal.
        speedOfRotation = Math::Lerp(speedOfRotation, 2 * angle + 1, t);
    }
    if (angle < Stopped && !catched) {
        speedOfRotation = 0;
        // Ends the braking and makes sure that the closing trigger fires once.
        catched = true;
        if (compassAnimator) compassAnimator->SetTrigger(success ? "Success" : "Fail");
    }
}

void CompassAnimScript::CracksAnimFunc() {
    if (cracksAnimator) cracksAnimator->SetTrigger("Crack");
}

void CompassAnimScript::FadeBack() {
    if (compassRootAnimator) compassRootAnimator->SetTrigger("fadeToBack");
}

// Removes the node that the layout assigned, which need not be this component's own.
void CompassAnimScript::endOfCompasEvent() {
    if (compassToDestroy) compassToDestroy->Destroy();
}

}  // namespace Quorvane
