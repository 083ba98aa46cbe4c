#pragma once

#include "core/components/BaseUI.h"
#include "core/ticks/BackEvent.h"

namespace Quorvane {

/// A window that is offered the back key while it is shown.
class BaseUICloseable : public BaseUI {
public:
    /// Is offered the back key before the windows shown after it, as if it had just been shown itself.
    void TakeBackKeyFirst();

protected:
    void ShowImpl() override;
    void HideImpl() override;
    /// Unless a newer window has taken the press, takes it and hides.
    virtual void HandleHardwareBackButton(FlagEventArgs& press);
};

}  // namespace Quorvane
