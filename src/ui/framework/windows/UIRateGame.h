#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// Asks whether the game is worth five stars. The back key does not dismiss it.
class UIRateGame : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Button> stars14;
    Ref<Button> stars5;

protected:
    void OnSpawn() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override { press.flag = true; }

private:
    void OnFewerStars();
    void OnFiveStars();
};

void Lay(UIRateGame& window, Node& root);

}  // namespace Quorvane
