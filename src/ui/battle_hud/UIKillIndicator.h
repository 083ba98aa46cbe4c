#pragma once

#include <deque>

#include "core/components/BaseUI.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class Ship;

/// Announces the ships that the player has sunk, one after another.
class UIKillIndicator : public BaseUI {
public:
    // Set by the layout. The animator is optional; it plays "ShowSequence" and "Empty".
    Ref<Text> shipNameText, playerNameText;
    Ref<Image> shipIconImage;
    Ref<Animator> showAnimator;
    Ref<CanvasGroup> indicatorCanvasGroup;

    void AddKill(Ship& ship);

private:
    void OnSpawn() override;
    void OnEnable() override { StartRoutine(Check()); }
    void OnDisable() override;

    Routine Check();
    /// False when the ship has left the battle since it sank.
    bool StartShow();
    void SetupWidgets(const Ship& victim);
    void EndShow();

    std::deque<Ref<Ship>> _killQueue;
};

void Lay(UIKillIndicator& feed, Node& root);

}  // namespace Quorvane
