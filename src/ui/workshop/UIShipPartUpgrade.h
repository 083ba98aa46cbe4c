#pragma once

#include <string>

#include "core/components/BaseUI.h"
#include "core/events/EventArgsGeneric.h"
#include "model/rules/Price.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/workshop/UIWorkshopShipUpgradeTab.h"

namespace Quorvane {

/// One part of a ship on its own: a level bar, the value now and next, and a button that starts the upgrade, skips
/// it for the price of the time left, or says that the last level is reached. A screen gives it a part with `Setup`
/// and sends what its events ask for.
class UIShipPartUpgrade : public BaseUI {
public:
    enum class State { Ready, Upgrading, MaxLvl, Unknown };

    Event<UIShipPartUpgrade&, const Models::MoneyPrice&> PartUpgradeStart;
    Event<UIShipPartUpgrade&, const Models::MoneyPrice&> PartUpgradeSkip;
    Event<UIShipPartUpgrade&> PartUpgradeTimeEnd;

    // Set by the layout.
    Ref<Button> upgradeStartButton;
    Ref<Text> upgradeStartPriceText;
    Ref<Button> upgradeSkipButton;
    Ref<Text> remainSkipTimeText;
    Ref<Text> remainSkipPriceText;
    Ref<Node> upgradeMaxLvlImage;
    Ref<Image> currentPointsBarImage;
    Ref<Image> currentLvlStatFill, nextLvlStatFill;
    Ref<Text> statName, statValues;

    State state = State::Ready;
    int currentPartLvl = 0, nextPartLvl = 0, maxPartLvl = 0;
    Models::MoneyPrice upgradePrice;
    std::string timerDayLoc, timerHourLoc, timerMinLoc, statLocName;

    bool PartOnMaxLevel() const { return currentPartLvl >= maxPartLvl; }
    const std::optional<UIShipPartUpgradeData>& Data() const { return _shipPartUpgradeData; }

    void Init();
    void Setup(UIShipPartUpgradeData data);
    void Refresh();
    void OnUpgradeStartClick();
    void OnUpgradeSkipClick();
    /// Half a second after the last press.
    bool WaitButton() const;
    int GetActualSkipPrice(const Models::PartLevelData& next) const;

protected:
    void OnSpawn() override;
    void OnHide() override;

private:
    void UpdateLocalization();
    void UpdateIndicators();
    void UpdateSkipTexts();
    void Tick() { UpdateSkipTexts(); }
    void StopTicking();

    std::optional<UIShipPartUpgradeData> _shipPartUpgradeData;
    double _lastTimeClick = -1;
    bool _ticking = false;
};

void Lay(UIShipPartUpgrade& widget, Node& root);

}  // namespace Quorvane
