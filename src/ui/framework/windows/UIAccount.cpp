/*
 * Raises the account update event on a press of the button, and logs a line whenever that event
 * arrives.
 */
#include "ui/framework/windows/UIAccount.h"

#include "core/CoreServices.h"
#include "core/events/EventsManager.h"

namespace Quorvane {

void UIAccount::OnSpawn() {
    CoreServices::EventsManager().Subscribe(EventLogic::UpdateAcc, *this, [] { Log::Info("TEST"); });
}

void UIAccount::OnStart() {
    buttonAddAcc->Clicked.Add(*this, [] { CoreServices::EventsManager().Raise(EventLogic::UpdateAcc); });
}

}  // namespace Quorvane
