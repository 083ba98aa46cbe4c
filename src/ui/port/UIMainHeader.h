#pragma once

#include "core/components/BaseUI.h"
#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The bar along the top of the port, with the battle button in its middle.
class UIMainHeader : public BaseUI {
public:
    // Set by the layout. The battle button chooses the room itself, and never opens the popup.
    ObjectTemplate chooseRoomPopup;
    Ref<Button> toFightButton;
    Ref<Button> CheatsButton;

    /// Starts a battle in the room that suits the player's fleet.
    static void GoBattle();
    /// Room 0 is any room of the player's matchmaking group.
    static void GoBattleInRoom(int roomNumber);

protected:
    void OnSpawn() override;
    void OnShow() override { toFightButton->SetInteractable(true); }
};

void Lay(UIMainHeader& header, Node& root);

}  // namespace Quorvane
