#pragma once

#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The card of a ship that a new level unlocks.
class RewardShipFromLvLUp : public Component {
public:
    // Set by the layout.
    Ref<Image> flag;
    Ref<Image> background;
    Ref<Image> ship;
    Ref<Text> shipName;

    void Init(int shipID);
};

void Lay(RewardShipFromLvLUp& card, Node& root);

}  // namespace Quorvane
