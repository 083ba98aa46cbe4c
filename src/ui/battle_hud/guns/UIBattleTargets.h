#pragma once

#include <vector>

#include "core/Game.h"

namespace Quorvane {

class Ship;
class UIBattleTargetButton;

/// A row of lock-on buttons, one for each enemy afloat within reach of the player's guns. Locking one turns the camera
/// to her and keeps it there.
class UIBattleTargets : public Component {
public:
    /// Reach as a share of the main battery's range.
    static constexpr float ReachShare = 1.5f;

    // Set by the layout.
    std::vector<Ref<UIBattleTargetButton>> buttons;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void Refresh();
    void OnShipLockClicked(Ship* ship);

    std::vector<Ref<Ship>> _shown;  // By button.
    double _nextRefresh = 0;
};

void Lay(UIBattleTargets& targets, Node& root);

}  // namespace Quorvane
