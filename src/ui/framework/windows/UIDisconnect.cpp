#include "ui/framework/windows/UIDisconnect.h"

#include "core/App.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

void UIDisconnect::OnCreate() {
    feedbackButton->Clicked.Add(*this, [] { App::UI().OpenFeedbackWindow("[NoConnectionPopup]"); });
}

}  // namespace Quorvane
