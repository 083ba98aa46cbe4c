#include "ui/framework/windows/UINewVersion.h"

#include "core/App.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

void UINewVersion::OnCreate() {
    App::UIManager().Bind(update, UIEnums::UINewVersion_Update, App::OpenStoreAppPage);
    feedbackButton->Clicked.Add(*this, [] { App::UI().OpenFeedbackWindow("[UpdatePopup]"); });
}

}  // namespace Quorvane
