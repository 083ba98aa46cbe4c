#pragma once

#include <memory>

#include "battle/ships/ShipHud.h"

namespace Quorvane {

class ISectorViewController;
class UIShipIndicatorImages;
class UIShipIndicatorTexts;
class UIShipSight;

/// One ship's widgets on the battle screens: it takes them from `UIIndicators` when the ship is shown and gives them
/// back when she despawns.
class ShipHudWidgets final : public ShipHud {
public:
    explicit ShipHudWidgets(Ship& ship);
    ~ShipHudWidgets() override;

    void ShowAsOwnShip() override;
    void ShowAsOtherShip(bool withSectors) override;
    void ShowEnemySectors(bool shown) override;
    void Hide() override;
    void Deinit() override;

    void RefreshSectors() override;
    void UpdateGauges(Vec3 windDirection) override;

    void ShowOwnHealth(const PartHealth& hull, const PartHealth& sails) override;
    void ShowOtherHealth(const PartHealth& hull, const PartHealth& sails) override;
    void UpdateDamageDirection(const Ship& attacker) override;

    /// Null for the local player's ship.
    UIShipIndicatorImages* IndicatorImages() const { return _indicatorImages.Get(); }
    UIShipIndicatorTexts* IndicatorTexts() const { return _indicatorTexts.Get(); }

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
