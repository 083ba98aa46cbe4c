#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// Marks where the guns bear: on the ship that the camera has locked on, or else on the aiming sector's line of fire.
class UIShipSight : public BaseUI {
public:
    // Set by the layout.
    Ref<Node> box;
    Ref<Image> whiteSight, greenSight;
    Ref<Text> cannonsAmountText;
    Color whiteColor{1, 1, 1}, greenColor{0, 1, 0};

    /// `fixVertical` keeps the marker on the screen's vertical middle line.
    void UpdateFromWorldPosition(Vec3 worldPosition, bool fixVertical);
    void UpdateCannonsAmount(int cannonsAmount);
    void UpdateHaveTarget(bool haveTarget);
    /// Returns it to its pool.
    void Deinit() { Despawn(); }

private:
    void OnLateFrame() override;
};

void Lay(UIShipSight& sight, Node& root);

}  // namespace Quorvane
