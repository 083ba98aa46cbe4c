/*
 * Opens the feedback window from the disconnect screen, with a tag naming where it came from.
 */
#include "ui/framework/windows/UIDisconnect.h"

#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

void UIDisconnect::OnCreate() {
    feedbackButton->Clicked.Add(*this, [] { UIServices::UI().OpenFeedbackWindow("[NoConnectionPopup]"); });
}

}  // namespace Quorvane
