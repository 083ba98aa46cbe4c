#pragma once

#include <string>

#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

class UIWorkshop;

/// The settings of a dial. Nothing builds one yet.
struct CompassData {
    double chance = 0;
    std::string mode;
    std::string cost;
    bool cannonsOrFalconets = false;
    int cannonsState = 0;
    int falconState = 0;
};

/// Shows a chance-based gun upgrade as a compass: a success zone as wide as the chance, and an arrow that spins and
/// comes to rest inside the zone or outside it. The backend rolls; the dial only shows the answer. It is used once,
/// and removes itself when its clips have played.
class CompassAnimScript : public Component {
public:
    // Set by the layout.
    Ref<Node> compassToDestroy;
    /// Has "HideStaff" and "fadeToBack".
    Ref<Animator> compassRootAnimator;
    /// Has "Zoom", "Success" and "Fail".
    Ref<Animator> compassAnimator;
    /// Has "Crack".
    Ref<Animator> cracksAnimator;
    Ref<Text> chanceRateToDisplay;
    Ref<Text> costToDisplay;
    Ref<Tapper> upgradeButton;
    /// "DmgCannon", "RangeCannon" or "ReloadCannon".
    std::string modeUpgrade = "DmgCannon";
    Ref<Image> maskOfCompass;
    Ref<Image> arrow;
    Ref<RectTransform> targetSuccess, targetFail;
    /// Percent.
    float chanceRate = 50;
    float catchSpeed = 2;

    bool upgradeButtonClicked = false;
    float speedOfRotation = 0;
    float angleForCompassSuccessArrow = 0, angleForCompassFailArrow = 0;
    int directionOfArrowRotation = 1, directionOfSuccessZoneRotation = 1;
    bool fortuneWheel = false;
    bool success = false, fail = false;
    bool catched = false;

    void PressUpgradeButton(const std::string& mode);
    void UpGradeShip(const std::string& state);
    void UpdateChanceRate(float chance);
    void SetChance();

    // For the clips.
    void CracksAnimFunc();
    void FadeBack();
    void endOfCompasEvent();

private:
    void OnStart() override;
    void OnFrame() override;
    void calculateChances();
    void compassEnable(bool outcome);
    Routine Spin(bool outcome);
    /// 0 to 180 degrees between the arrow and the stopping point.
    float AngleToTarget() const;

    Ref<UIWorkshop> TakeInfo;
    Ref<RectTransform> arrowTransform, zoneSuccessTransform;
};

void Lay(CompassAnimScript& dial, Node& root);

}  // namespace Quorvane
