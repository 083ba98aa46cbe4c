#pragma once

#include <map>
#include <vector>

#include "battle/ships/ShipTypes.h"
#include "core/GameEnums.h"
#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/battle_hud/controls/ISpeedController.h"
#include "ui/battle_hud/guns/ReloadWindow.h"

namespace Quorvane {

class AmmoTypePanel;
class BattleInputManager;
class IBattleInputListener;
class UIAbility;
class UIBattleFireControl;
class UIDamage;
class UIRollometer;
class UISpeedometerFancy;
class UIWindDirectionIndicator;
class WeaponSector;

/// The screen that the player fights through. It holds no rules: it turns presses into commands, and shows what the
/// player's ship tells it.
class UIBattle : public BaseUI {
public:
    // Set by the layout.
    Ref<AmmoTypePanel> ammoPanel;
    Ref<UIAbility> repairSails, speedBuff, repairHulls;
    Ref<UIDamage> damage;
    Ref<Button> fireCurrentSectorButton;
    Ref<Image> shootCooldownFillImage;
    Ref<Text> numberOfGunsText;
    Ref<UIBattleFireControl> fireControl;
    Ref<BattleInputManager> inputManager;
    /// What the tutorial points at. An anchor may be the very control that it stands for.
    Ref<Button> tutorMoveBtn, tutorSteerBtn, tutorFireBtn, tutorZoomBtn, tutorHullBtn, tutorSailsBtn, tutorOpenAmmoBtn,
        tutorSelectChainsBtn, tutorSelectBombsBtn, tutorSelectCoreBtn;
    /// The groups that the tutorial hides. Each control scheme has a move group and a steer group of its own.
    Ref<Node> buffs, fire, zoom;
    std::vector<Ref<Node>> moveControls, steerControls;

    /// The gauges of the current control scheme; any may be absent.
    Ref<UIRollometer> Rollometer;
    Ref<UIWindDirectionIndicator> WindDirectionIndicator;
    Ref<UISpeedometerFancy> SpeedometerFancy;

    /// Once the battle's settings window exists.
    void Initialize();

    UIAbility& RepairSails() const { return *repairSails; }
    UIAbility& SpeedBuff() const { return *speedBuff; }
    UIAbility& RepairHulls() const { return *repairHulls; }
    ISpeedController& SpeedController() const;

    /// The listener must remove itself before it ends. Added twice, it hears twice.
    void AddInputListener(IBattleInputListener& listener) { _inputListeners.push_back(&listener); }
    void RemoveInputListener(IBattleInputListener& listener);

    void ShowBuffs(bool show) { buffs->SetActive(show); }
    void ShowFireButton(bool show) { fire->SetActive(show); }
    void ShowZoomButton(bool show);
    void ShowMoveControls(bool show);
    void ShowSteerControls(bool show);
    /// Brings back all five groups.
    void ShowAllControls();

    void SetBombs(int count);
    /// Flashes the edges of the screen.
    void ShowDamage();
    /// In seconds of game time.
    void AddCooldown(Broadside side, double startTime, double endTime);
    /// Each frame, with the sector that the player aims with.
    void UpdateShootCooldown(WeaponSector& weaponSector);

    /// Shows or hides a button's own image, and with it the part that takes the pointer.
    static void SetButton(Button& button, bool enabled);

private:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override;

    void BindTutorialAnchors();
    void OnMatchStarted();
    void OnCloseBattleSettings();
    void UpdateControls();
    void UpdateZoomBtns(ShipCameraType cameraType);
    void Tell(void (IBattleInputListener::*change)(float), float value) const;

    void ChangePlayerAmmo(CannonballType type);
    void OnRepairSailsClick();
    void OnRepairHullClick();
    void OnSpeedBuff();
    void OnFireCurrentSector();

    std::map<Broadside, ReloadWindow> _reloadWindows;
    std::vector<IBattleInputListener*> _inputListeners;
};

void Lay(UIBattle& screen, Node& root);

}  // namespace Quorvane
