#pragma once

#include <vector>

#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

/// Makes a click on the `Tapper` of its node dim and freeze some buttons for a moment.
class FreezingButton : public Component {
public:
    // Set by the layout.
    float freezeTime = 0.5f;
    float dimmedAlphaValue = 0.4f;
    float normalAlphaValue = 0.86f;
    std::vector<Ref<Tapper>> buttonsToFreeze;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Routine WaitForFreezeTime();
    void SetFrozen(bool frozen);

    RoutineHandle _freeze;
    bool _frozen = false;
};

}  // namespace Quorvane
