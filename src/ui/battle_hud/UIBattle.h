#pragma once

#include "battle_rules/contracts/Enums.h"
#include "core/components/BaseUI.h"
#include "ui/battle_hud/UIAbility.h"

namespace Quorvane {

class UIRollometer;
class UISpeedometerFancy;
class UIWindDirectionIndicator;

// TODO: a shell.
class ISpeedController {
public:
    void SetSpeed(float speed) {}
};

// TODO: a shell.
class UIBattle : public BaseUI {
public:
    UIAbility& RepairSails() { return _ability; }
    UIAbility& RepairHulls() { return _ability; }
    UIAbility& SpeedBuff() { return _ability; }
    void AddInputListener(auto&) {}
    void RemoveInputListener(auto&) {}
    void UpdateShootCooldown(auto&) {}
    UIAbility _ability;
    /// The gauges of the current control scheme; any may be absent.
    Ref<UIRollometer> Rollometer;
    Ref<UIWindDirectionIndicator> WindDirectionIndicator;
    Ref<UISpeedometerFancy> SpeedometerFancy;

    void Initialize() {}
    /// Brings back the buffs and the zoom, fire, move and steer controls, which the tutorial hides.
    void ShowAllControls() {}
    ISpeedController& SpeedController() { return _speedController; }
    /// In seconds of game time.
    void AddCooldown(Contracts::Enums::Broadside side, double startTime, double endTime) {}
    void SetBombs(int count) {}
    void ShowDamage() {}

private:
    ISpeedController _speedController;
};

}  // namespace Quorvane
