#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

class UIPlayerHeader;

/// The header bar of the older shipyard screens: the player's name and the three balances. The balances open the
/// bank on its silver tab, the name the profile. It follows the player document from spawn to despawn.
class UIShipYardHeader : public BaseUI {
public:
    // Set by the layout.
    Ref<Text> playerName, rubyCount, silverCount, goldCount;
    Ref<Tapper> goToBank, showProfile;

    void UpDateInfoHeader();

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    /// The player header on the same node, when the layout put one there.
    Ref<UIPlayerHeader> playerInfoUpDate;
};

/// Empty screens of the older shipyard, kept for the templates that name them.
class UIShipYard : public BaseUI {};
class UIShipYardItem : public BaseUI {};

void Lay(UIShipYardHeader& header, Node& root);

}  // namespace Quorvane
