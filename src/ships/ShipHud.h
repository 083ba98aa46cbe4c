#pragma once

#include <memory>

#include "ships/ShipTypes.h"

namespace Quorvane {

class ISectorViewController;
class PartHealth;
class UIShipIndicatorImages;
class UIShipIndicatorTexts;
class UIShipSight;

/// Everything that one ship puts on the screen: for the local player's, the bars, gauges, sight and aimed sector; for
/// any other, the indicators over her masts and, on request, her sectors.
class ShipHud {
public:
    explicit ShipHud(Ship& ship);
    ~ShipHud();

    /// Both need the ship's main battery set up.
    void ShowAsOwnShip();
    void ShowAsOtherShip(bool withSectors);
    void ShowEnemySectors(bool shown);
    /// Switches the widgets off, and keeps them.
    void Hide();
    /// Gives them back.
    void Deinit();

    /// Each frame.
    void RefreshSectors();
    void UpdateGauges(Vec3 windDirection);

    /// Warns once in a ship's life when her hull is nearly gone.
    void ShowOwnHealth(const PartHealth& hull, const PartHealth& sails);
    void ShowOtherHealth(const PartHealth& hull, const PartHealth& sails);
    void UpdateDamageDirection(const Ship& attacker);

    UIShipIndicatorImages* IndicatorImages() const { return _indicatorImages.Get(); }
    UIShipIndicatorTexts* IndicatorTexts() const { return _indicatorTexts.Get(); }

    /// Runs a side's reload bar from now on.
    static void AddCooldown(Broadside side, float seconds);
    static void SetBombs(int count);
    static void ResetSpeedControl();
    static void HideFirstMoveHint();

private:
    void ReplaceSectorViews(std::unique_ptr<ISectorViewController> controller);
    void UpdateCriticalWarning(float hullRatio);

    Ship& _ship;
    std::unique_ptr<ISectorViewController> _sectorViewController;
    Ref<UIShipIndicatorImages> _indicatorImages;
    Ref<UIShipIndicatorTexts> _indicatorTexts;
    Ref<UIShipSight> _sight;
    bool _isShowed = false;  // The critical warning, in this life.
    Lifetime _warningTimer;
};

}  // namespace Quorvane
