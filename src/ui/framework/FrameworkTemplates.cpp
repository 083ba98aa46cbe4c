/*
 * Pairs each framework component with the Lay function that builds its node tree, in one list.
 */
#include "ui/framework/FrameworkTemplates.h"

#include "ui/framework/UIRoot.h"
#include "ui/framework/rewards/RewardShipFromLvLUp.h"
#include "ui/framework/rewards/UIRewardsList.h"
#include "ui/framework/windows/PopupWinBonus.h"
#include "ui/framework/windows/UIAccount.h"
#include "ui/framework/windows/UIDeveloperTools.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/framework/windows/UIDisconnect.h"
#include "ui/framework/windows/UIFeedback.h"
#include "ui/framework/windows/UILogin.h"
#include "ui/framework/windows/UIMaintenanceWindow.h"
#include "ui/framework/windows/UINewVersion.h"
#include "ui/framework/windows/UIRateGame.h"
#include "ui/framework/windows/UIRateStars.h"
#include "ui/framework/windows/UIRequestGDPR.h"
#include "ui/framework/windows/UISplash.h"
#include "ui/framework/windows/UIWait.h"

namespace Quorvane {

void RegisterFrameworkTemplates(Templates& templates) {
    // Lay names a whole set of overloads, and the component type given to Add has to single out
    // one of them. A new entry therefore needs a Lay for its own type, declared in a header
    // included above.
    templates.Add<UIRoot>(Lay);
    // Some types here, such as UIBootstrapper and UIFps, have no header of their own name above;
    // their declarations come in with the other includes.
    templates.Add<UIBootstrapper>(Lay);
    templates.Add<UIRequestGDPR>(Lay);
    templates.Add<UISplash>(Lay);
    templates.Add<UIDialogWindow>(Lay);
    templates.Add<UIDisconnect>(Lay);
    templates.Add<UINewVersion>(Lay);
    templates.Add<UIMaintenanceWindow>(Lay);
    templates.Add<UIWait>(Lay);
    templates.Add<UIFeedback>(Lay);
    templates.Add<UIRateGame>(Lay);
    templates.Add<UIRateStars>(Lay);
    templates.Add<UILogin>(Lay);
    templates.Add<UIAccount>(Lay);
    templates.Add<UISelectAccountProgress>(Lay);
    templates.Add<UIFps>(Lay);
    templates.Add<UILog>(Lay);
    templates.Add<UICheats>(Lay);
    templates.Add<PopupWinBonus>(Lay);
    templates.Add<UIRewardListItem>(Lay);
    templates.Add<TextReward>(Lay);
    templates.Add<RewardShipFromLvLUp>(Lay);
}

}  // namespace Quorvane
