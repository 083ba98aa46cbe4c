#pragma once

#include "core/components/BaseUI.h"
#include "core/ticks/BackEvent.h"

namespace Quorvane {

/// A window that is offered the back key while it is shown.
class BaseUICloseable : public BaseUI {
protected:
    void ShowImpl() override;
    void HideImpl() override;
    /// Unless a newer window has taken the press, takes it and hides.
    virtual void HandleHardwareBackButton(FlagEventArgs& press);
};

}  // namespace Quorvane
