#include "ui/framework/windows/UIAccount.h"

#include "core/App.h"
#include "core/events/EventsManager.h"

namespace Quorvane {

void UIAccount::OnSpawn() {
    App::EventsManager().Subscribe(EventLogic::UpdateAcc, *this, [] { Log::Info("TEST"); });
}

void UIAccount::OnStart() {
    buttonAddAcc->Clicked.Add(*this, [] { App::EventsManager().Raise(EventLogic::UpdateAcc); });
}

}  // namespace Quorvane
