/*
 * Shows the minutes and seconds left until a given UTC moment, redrawn on every second tick until
 * hiding disposes of the subscription.
 */
#include "ui/framework/windows/UIMaintenanceWindow.h"

#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/ticks/Tickable.h"

namespace Quorvane {

void UIMaintenanceWindow::Show(DateTime date) {
    Show();
    _date = date;
    _tick = CoreServices::Tickable().SecondTick.Subscribe([this] { ShowTimeLeft(); });
    // Fills the text at once, without waiting for the first tick.
    ShowTimeLeft();
}

void UIMaintenanceWindow::ShowTimeLeft() {
    const TimeSpan left = std::max(TimeSpan{}, _date - Host().Clock().UtcNow());
    descriptionTimeMessage->SetText(Format("{0,2:00}:{1,2:00}", left.Minutes(), left.Seconds()));
}

}  // namespace Quorvane
