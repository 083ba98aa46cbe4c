#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "model/data/MoravelData.h"
#include "model/rules/Price.h"
#include "model/state/StateShip.h"
#include "ui/framework/UIEnums.h"
#include "ui/workshop/CustomizationItems.h"
#include "ui/workshop/UIWorkshopUpgradePanelBase.h"

namespace Quorvane {

class UIWorkshopInfoPanel;
class UIWorkshopShipUpgradeTabAnimations;

/// What an upgrade panel shows of one part of the ship on view.
struct UIShipPartUpgradeData {
    std::string PartStatNameLocKey;
    Models::PartLevelState PartLevelState;
    /// The template's levels; they belong to the static data.
    std::vector<const Models::PartLevelData*> PartLevelsData;
};

/// The countdown's text: "1d:3h", "3h:20min" or "4min:5". Whole days are dropped after the first.
std::string PartUpgradeTimeText(TimeSpan remaining);
/// The price of finishing an upgrade now: the instant price for the share of the time that is left.
int PartUpgradeSkipPrice(const Models::PartLevelState& state, const Models::PartLevelData& next);

/// One part of the ship: its value now and at the next level, and the button that upgrades it, skips the running
/// upgrade or says that the last level is reached. It only prices and raises events; the workshop sends the actions.
class UIWorkshopShipUpgradePanel : public UIWorkshopUpgradePanelBase {
public:
    // Set by the layout.
    Ref<UIPriceButton> skipButton;
    /// May be left out.
    Ref<Text> scipTimerText;
    UIEnums upgradeButtonEnum = UIEnums::UIWorkshop_StartUpgradeButton;
    UIEnums speedUpButtonEnum = UIEnums::UIWorkshop_SkipUpgradeButton;

    Event<Models::MoneyPrice, WorkshopTab> PartUpgradeStart;
    /// With the price for the time that is left.
    Event<Models::MoneyPrice, WorkshopTab> PartUpgradeSkip;
    Event<> PartUpgradeTimeEnd;

    bool maxLevelReached() const { return _currentPartLvl >= _maxPartLvl; }

    void Init(const UIShipPartUpgradeData& data, WorkshopTab mode);
    void Refresh();
    void DeInit();
    void RestFillValues();
    float GetCurrentValue() const { return _cashedCurrentValue; }
    void OnUpgradeStartClick();
    void OnUpgradeSkipClick();
    int GetActualSkipPrice(const Models::PartLevelData& nextLevelPart) const;
    void UpdateTimer();

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// The tab empties the lines itself.
    void OnEnable() override {}
    void UpdateSkipButton();
    float MaxStatOf(WorkshopTab mode) const;
    static float LargestLastLevel(WorkshopTab mode);

    UIShipPartUpgradeData _shipPartUpgradeData;
    int _currentPartLvl = 0, _nextPartLvl = 0, _maxPartLvl = 0;
    Models::MoneyPrice _upgradePrice;
    const Models::PartLevelData* _nextLevelPart = nullptr;
    float _cashedCurrentValue = 0, _cashedNextValue = 0;
    float _maxStatHull = 0, _maxStatSail = 0, _maxStatWheel = 0;
    bool _maxStatFind = false;
    bool _ticking = false;
};

struct UIWorkshopShipUpgradePanelHolder {
    WorkshopTab Mode{};
    Ref<UIWorkshopShipUpgradePanel> UpgradePanel;
};

/// The workshop's section of hull, sails and wheel.
class UIWorkshopShipUpgradeTab : public Component {
public:
    // Set by the layout.
    std::vector<UIWorkshopShipUpgradePanelHolder> upgradePanelHolders;
    Ref<UIWorkshopShipUpgradeTabAnimations> shipUpgradeTabAnimations;
    Ref<UIWorkshopInfoPanel> infoPanel;

    Event<Models::MoneyPrice, WorkshopTab> PartUpgradeStart;
    Event<Models::MoneyPrice, WorkshopTab> PartUpgradeSkip;
    Event<> PartUpgradeFinished;

    void Refresh();
    void PlayShipUpgradeAppearAnimation();
    static SkinsUIMapper::SailsEffectsMap ConvertModeToStat(WorkshopTab mode);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetHeader();
};

}  // namespace Quorvane
