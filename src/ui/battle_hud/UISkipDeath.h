#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// Shown while the player's ship goes down. Its button does nothing itself: whoever waits for the sinking hears of the
/// click through `UIManager::BeforeClick`.
class UISkipDeath : public BaseUI {
public:
    Ref<Button> skip;  // Set by the layout.

protected:
    void OnSpawn() override;
};

void Lay(UISkipDeath& screen, Node& root);

}  // namespace Quorvane
