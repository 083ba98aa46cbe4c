#pragma once

#include <vector>

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/PopupWindow.h"
#include "ui/workshop/UIWorkshopShipUpgradeTab.h"

namespace Quorvane {

/// The part that is upgrading, when the one-at-a-time rule holds back another.
struct UpgradeRestrictionPopupData : PopupWindowData {
    UIShipPartUpgradeData data;
    WorkshopTab stat{};
    int shipId = 0;
};

/// Says that another part is upgrading, and offers to finish that one now. It closes when the countdown ends, so that
/// its skip never starts the next upgrade.
class UpgradeRestrictionPopup : public PopupWindow<UpgradeRestrictionPopupData> {
public:
    struct StatData {
        WorkshopTab stat{};
        Sprite image;
        std::string name;
    };

    // Set by the layout.
    std::vector<StatData> statsData;
    Ref<Image> statImage;
    Ref<UIWorkshopShipUpgradePanel> upgradePanel;
    Ref<Button> cancelButton;
    Ref<Button> backButton;
    Ref<Button> backgroundButton;

    void UpgradeSkip(const Models::MoneyPrice& price, WorkshopTab mode);

protected:
    void OnCreate() override;
    void Init(const UpgradeRestrictionPopupData& data) override;
    void Hide() override;

private:
    void TimeEnded();
    void CloseAndRefresh();

    UpgradeRestrictionPopupData _data;
};

void Lay(UpgradeRestrictionPopup& popup, Node& root);

}  // namespace Quorvane
