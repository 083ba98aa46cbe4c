#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/battle_hud/PhaseScreens.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// The outcome above the score table, and the way on to the rewards. The back key does not dismiss it.
class UITableReward : public BaseUICloseable, public OutcomeTitles {
public:
    Ref<Button> toRewards;  // Set by the layout.

    /// Set for a tutorial battle, in which the table hides as soon as it is shown.
    bool waitForReward = false;

    /// Only the first showing after a battle leads on to the videos.
    void SetFirstTime(bool firstTime) { _firstTime = firstTime; }
    void OpenReward();

protected:
    void OnSpawn() override;
    void OnShow() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override { press.flag = true; }

private:
    bool _firstTime = false;
};

void Lay(UITableReward& screen, Node& root);

}  // namespace Quorvane
