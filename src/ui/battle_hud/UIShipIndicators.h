#pragma once

#include "ui/battle_hud/ShipFollower.h"

namespace Quorvane {

class LogicArgs;

/// An enemy's health bars and marker, and any ship's class while she is aimed at.
class UIShipIndicatorImages : public ShipFollower {
public:
    /// Seconds for which the delayed bars stand still after a change.
    static constexpr float TimerTime = 1;

    // Set by the layout. The "tweak" bars lie behind the others and show what was just lost.
    Ref<Node> healthBox;
    Ref<Image> imageHulls, imageSails;
    Ref<Image> imageHullTweak, imageSailsTweak;
    Ref<Image> iconType;
    Ref<Image> imageMarker;

    UIShipIndicatorImages& Init(Ship& ship);
    /// Shares of the whole. A sliver of health is shown as a tenth.
    void SetHealth(float hulls, float sails);

    bool InMySights() const { return _inMySights; }
    void SetInMySights(bool inSights);
    /// 1 gives the full colours. An enemy's bars always keep theirs.
    void SetSaturation(float multiplier);

private:
    void ShowImpl() override;
    void OnLateFrame() override;
    void SlowUpdate() override;
    void SwitchInSightsVisibility(bool show);
    void OnShipSectorCollide(const ShipIndicatorWeaponSectorCollideMessage& message);
    void UpdateDelayedBars();
    /// `catchingUp` says whether the delayed bar is moving toward the current one.
    void CatchUp(Image& delayed, const Image& current, bool& catchingUp) const;

    bool _inMySights = false;
    bool _activateTimer = false;
    float _timer = 0;
    bool _updateHull = false, _updateSails = false;
};

/// A ship's distance, her captain's name while she is in the player's sights, and the progress of a lock-on.
class UIShipIndicatorTexts : public ShipFollower {
public:
    // Set by the layout.
    Ref<Text> textName, textShip, textDistance;
    Ref<Image> classIcon;
    /// Holds the three parts of the lock-on, and lies over the hull.
    Ref<Node> wrapper;
    Ref<Text> textTargeting;
    Ref<Image> targetingImage, sightImage;

    UIShipIndicatorTexts& Init(Ship& ship);
    void HideTargeting();
    void SwitchNameVisibility(bool showName);
    /// 1 gives the full colours.
    void SetSaturation(float multiplier);

private:
    void SlowUpdate() override;
    void OnCameraTargetChanged(const CameraTargetChangedMessage& message);
    void OnShipSectorCollide(const ShipIndicatorWeaponSectorCollideMessage& message);
    void Targeting(const LogicArgs& args);
    void ShowTargeting(bool show);

    bool _collidedWithSectorView = false;
    bool _isTargetOfCamera = false;
};

/// The bars and the texts in one plain widget. Ships use the two above instead.
class UIShipIndicator : public ShipFollower {
public:
    // Set by the layout.
    Ref<Image> imageSails, imageHulls, iconType;
    Ref<Text> textName, textShip, textDistance;

    UIShipIndicator& Init(Ship& ship);
    void SetHealth(float hulls, float sails);

private:
    void SlowUpdate() override;
};

void Lay(UIShipIndicatorImages& indicator, Node& root);
void Lay(UIShipIndicatorTexts& indicator, Node& root);
void Lay(UIShipIndicator& indicator, Node& root);

}  // namespace Quorvane
