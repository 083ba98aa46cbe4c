#pragma once

#include "ui/shipyard/UITreeShipyardStats.h"

namespace Quorvane {

/// The ship panel of the main menu: the shipyard's figures, bound under the menu's own keys, with a way into the
/// workshop that first slides the menu away.
class UIMainMenuTreeShipyardStats : public UITreeShipyardStats {
protected:
    /// No pool lends it: it spawns itself when it starts, as a part of the menu's screen.
    void OnStart() override;
    ButtonKeys Keys() const override;
    void GoToWorkshop() override;
};

void Lay(UIMainMenuTreeShipyardStats& stats, Node& root);

}  // namespace Quorvane
