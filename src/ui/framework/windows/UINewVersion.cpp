#include "ui/framework/windows/UINewVersion.h"

#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIRequestGDPR.h"

namespace Quorvane {

void UINewVersion::OnCreate() {
    // No page may open, and the game cannot tell: the player is told where the new version is.
    UIServices::UIManager().Bind(update, UIEnums::UINewVersion_Update,
                                 [] { UIRequestGDPR::OpenStorePage("new_version_store"); });
    feedbackButton->Clicked.Add(*this, [] { UIServices::UI().OpenFeedbackWindow("[UpdatePopup]"); });
}

}  // namespace Quorvane
