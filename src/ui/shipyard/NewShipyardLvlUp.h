#pragma once

#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class NewUIShipYard;

/// Shown when the shipyard gains a level: the waiting slots and the ships that the level brings.
class NewShipyardLvlUp : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<Node> itemsBox;
    Ref<Text> lvlNumber;
    ObjectTemplate uiRewardItemPrefab, rewardShipFromLvLUpPrefab;
    Ref<Button> okButton;

    void Init(NewUIShipYard& yard, int newLvl);
    void OnClickOk();

protected:
    void OnStart() override;
};

void Lay(NewShipyardLvlUp& popup, Node& root);

}  // namespace Quorvane
