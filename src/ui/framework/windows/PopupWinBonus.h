#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/rewards/UIRewardsList.h"

namespace Quorvane {

/// Tells the player that the next victory brings a bonus.
class PopupWinBonus : public PopupWindow<PopupWindowData> {
public:
    // Set by the layout.
    Ref<UIRewardsList> bonusRewards;
    Ref<Button> buttonBack;
    Ref<Button> buttonClose;

protected:
    void OnCreate() override;
    void Init(const PopupWindowData& data) override;
    void Hide() override;
};

void Lay(PopupWinBonus& popup, Node& root);

}  // namespace Quorvane
