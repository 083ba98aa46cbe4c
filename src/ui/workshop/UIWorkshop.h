#pragma once

#include <vector>

#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"
#include "ui/framework/UIEnums.h"
#include "ui/workshop/UIShipInfo.h"
#include "ui/workshop/WorkshopTypes.h"

namespace Moravel::Models {
struct MoneyPrice;
}

namespace Quorvane {

class UICannonsUpgrade;
class UICustomization;
class UIWorkshopCameraFlyAnimations;
class UIWorkshopSelectionTab;
class UIWorkshopShipChangePanel;
class UIWorkshopShipUpgradeTab;
class UIWorkshopTitleAnimation;
struct UICannonsUpgradeData;
struct UIShipPartUpgradeData;

/// Steps through the player's ships, by rank and then power, strongest first.
class UIWorkshopShipChangePanel : public Component {
public:
    // Set by the layout.
    Ref<Text> shipName;
    Ref<Button> nextShipButton;
    Ref<Button> prevShipButton;

    Event<int> OnShipChange;

    void Init(int shipId, const std::string& name);
    void GetNextShip();
    void GetPrevShip();

private:
    void OnCreate() override;
    void Step(int by);

    std::vector<int> _shipIds;
    int _currentIndex = -1;
};

/// Six toggles, one for each part and tab. Nothing of the workshop shows it.
class UIWorkshopModeToggleGroup : public BaseUI {
public:
    // Set by the layout.
    Ref<ToggleGroup> modeButtonsToggleGroup;
    Ref<Toggle> hullToggle, sailToggle, wheelToggle, cannonToggle, falconetToggle, customizationToggle;

    Event<WorkshopTab> ModeChanged;

    void Init();
    void Setup(WorkshopTab defaultMode);

private:
    std::vector<Ref<Toggle>> Toggles() const;
};

/// The port's screen where one owned ship at a time is improved: its guns, its hull, sails and wheel, and its dress.
/// It opens on a view with a button for each section, and flies the port's camera to the section that is chosen.
/// Hull, sail and wheel upgrades start and skip here.
class UIWorkshop : public BaseUICloseable {
public:
    using WorkshopMode = Quorvane::WorkshopMode;
    using Mode = WorkshopTab;

    struct UIWorkshopSelectionButton {
        WorkshopMode workshopMode{};
        Ref<Button> SelecetionButton;
        UIEnums ButtonEnum{};
    };

    /// The part name of player-document paths and actions: "hull", "sail", "handweel"...
    static std::string ModeToString(Mode mode);

    /// The part tab last chosen.
    Mode workshopMode = Mode::Hull;
    // Which gun the chance dial raises: the support guns when set, and the premium one of a family at 1.
    bool cannonsOrFalconets = false;
    int cannonsState = 0;
    int falconState = 0;

    // Set by the layout.
    Ref<UIWorkshopCameraFlyAnimations> cameraFlyAnimations;
    std::vector<UIWorkshopSelectionButton> selectionButtons;
    Ref<UIWorkshopTitleAnimation> titleAnimation;
    Ref<UIWorkshopSelectionTab> selectionTab;
    Ref<Node> cannonsUpgradeTab;
    Ref<UIWorkshopShipUpgradeTab> shipUpgradeTab;
    Ref<UIWorkshopShipChangePanel> shipChangePanel;
    Ref<Node> customisationTab;
    Ref<Button> backButton;
    Ref<UICannonsUpgrade> cannonsUpgrade;
    Ref<UICustomization> customization;
    ObjectTemplate restrictionPopup;

    const UIShipInfo& shipForUI() const { return _shipInfo; }

    void PlayCameraFlyAnimation();
    void SetWorkShopMode(WorkshopMode mode);
    UIShipPartUpgradeData GetPartData(Mode mode) const;
    UICannonsUpgradeData GetCannonData(Mode mode) const;
    void ForceRefresh();
    void Refresh();
    void SetShip(int shipId) { _shipInfo.SetShipForUI(shipId); }
    void OnModeChanged(Mode mode) { SetOpenState(mode); }
    void SetOpenState(Mode mode);
    void ForceOpenState(Mode mode) { SetOpenState(mode); }

    /// Upgrades, unless the one-at-a-time rule holds another part upgrading: then that part's popup opens.
    void OnPartUpgradeStart(const Models::MoneyPrice& price, Mode mode);
    void TryUpgradePart(Mode mode, const Models::MoneyPrice& price);
    void OnPartUpgradeSkip(const Models::MoneyPrice& price, Mode mode) { TrySkipUpgradePart(mode, price); }
    void TrySkipUpgradePart(Mode mode, const Models::MoneyPrice& price);
    /// The part upgrading, looked at in the order hull, sail, wheel; `Unknown` when none is.
    Mode GetUpgradingMode(Mode mode) const;

protected:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void PlayAnimationDependOnMode(WorkshopMode mode);
    void OnBackButtonClick();
    void OnShipChanged(int id);
    void UpgradePart(Mode mode);
    void HideSections();
    Routine EnterIfNobodyDid();

    UIShipInfo _shipInfo;
    WorkshopMode _prevMode = WorkshopMode::None;
};

void Lay(UIWorkshop& screen, Node& root);

void Lay(UIWorkshopModeToggleGroup& group, Node& root);

}  // namespace Quorvane
