#pragma once

#include "base/DateTime.h"
#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// Counts down the last hour before the backend is taken down.
class UIMaintenanceWindow : public BaseUI {
public:
    // Set by the layout.
    Ref<Text> descriptionTextMessage;
    Ref<Text> descriptionTimeMessage;

    using BaseUI::Show;
    void Show(DateTime date);

protected:
    void OnHide() override { _tick.Dispose(); }

private:
    void ShowTimeLeft();

    DateTime _date;
    Subscription _tick;
};

void Lay(UIMaintenanceWindow& window, Node& root);

}  // namespace Quorvane
