/*
 * Wires the two ways on from this screen: one button opens the store page, the other the feedback
 * window with "[UpdatePopup]" as its source.
 */
#include "ui/framework/windows/UINewVersion.h"

#include "core/CoreServices.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

void UINewVersion::OnCreate() {
    UIServices::UIManager().Bind(update, UIEnums::UINewVersion_Update, [] { CoreServices::OpenStoreAppPage(); });
    feedbackButton->Clicked.Add(*this, [] { UIServices::UI().OpenFeedbackWindow("[UpdatePopup]"); });
}

}  // namespace Quorvane
