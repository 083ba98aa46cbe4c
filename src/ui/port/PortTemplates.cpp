/*
 * Ties the port's component types to the functions that lay them out, so that a window or box can
 * be built from a template. Lay is an overload set, and the type given to Add picks the overload.
 * Entries with a path are registered under that path, and two entries are plain named layouts
 * without a component type.
 */
#include "ui/port/PortTemplates.h"

#include "ui/port/ChooseRoomPopup.h"
#include "ui/port/CorsairTakeGold.h"
#include "ui/port/DailySevenPopup.h"
#include "ui/port/UIDailyPopup.h"
#include "ui/port/UIMainHeader.h"
#include "ui/port/UIMainMenu.h"
#include "ui/port/UIMainMenuShards.h"
#include "ui/port/UIMainMenuShipItem.h"
#include "ui/port/UIMainMenuShipyardLinkSlot.h"
#include "ui/port/UIMoney.h"
#include "ui/port/UIMoneyMain.h"
#include "ui/port/UINewLevel.h"
#include "ui/port/UIPlayerHeader.h"
#include "ui/port/UIPlayerStats.h"
#include "ui/port/UIPopUpBuyShipSuccess.h"
#include "ui/port/UIPopUpPremium.h"
#include "ui/port/UIRatings.h"
#include "ui/port/UIRewardItem.h"
#include "ui/port/UISettingsBattle.h"
#include "ui/port/UISettingsMenu.h"
#include "ui/port/UISocialPopup.h"

namespace Quorvane {

void RegisterPortTemplates(Templates& templates) {
    templates.Add<UIRewardItem>(Lay);
    // The path is the constant that OpenCalendar also passes to ShowPopup, so the registered name
    // and the requested one change together.
    templates.Add<UIDailyPopup>(Lay, UIDailyPopup::TemplatePath);
    templates.Add<UIDailyPanel>(Lay, "Daily/UIDailyPanel");
    templates.Add<DailyAwardsBox>(Lay, "Daily/DailyAwardsBox");
    // One component type under a second path: the box behaves the same, and only LayLong's
    // arrangement differs. UIDailyPanel uses the long variant for days 7, 14 and so on.
    templates.Add<DailyAwardsBox>(LayLong, "Daily/DailyAwardsLongBox");
    templates.Add<UIDailyAwardShipBox>(Lay, "Daily/UIDailyAwardShipBox");
    templates.Add<UIDailyAwardShipBox>(LayLong, "Daily/UIDailyAwardShipLongBox");
    templates.Add<DailySevenPopup>(Lay, DailySevenPopup::TemplatePath);
    templates.Add<CorsairTakeGold>(Lay);
    templates.Add<CorsairDailyBox>(Lay);
    templates.Add<UIMainHeader>(Lay);
    templates.Add<ChooseRoomPopup>(Lay);
    templates.Add<RoomItem>(Lay);
    templates.Add<UIMainMenu>(Lay);
    templates.Add<UIMainMenuShipyardLinkSlot>(Lay);
    templates.Add<UIMainMenuShards>(Lay);
    templates.Add<UIMainMenuShipItem>(Lay);
    templates.Add<UIMainMenuShipStats>(Lay);
    templates.Add<UIMoney>(Lay);
    templates.Add<UIMoneyMain>(Lay);
    templates.Add<UINewLevel>(Lay);
    templates.Add<UIMainStats>(Lay);
    templates.Add<UIMoralePopUP>(Lay);
    // No type picks an overload here, so these two layouts have function names of their own.
    templates.Add("UIMainStatsMark", LayMoraleMark);
    templates.Add("UIMainStatsLabel", LayMoraleLabel);
    templates.Add<UIPlayerHeader>(Lay);
    templates.Add<UIPlayerStats>(Lay);
    templates.Add<UIPopUpBuyShipSuccess>(Lay);
    templates.Add<UIPopUpPremium>(Lay);
    templates.Add<UIGameModeSelector>(Lay);
    templates.Add<UIRatings>(Lay);
    templates.Add<UIRatingsItem>(Lay);
    templates.Add<UISettingsBattle>(Lay);
    templates.Add<UISettingsMenu>(Lay);
    templates.Add<UISocialPopup>(Lay);
    templates.Add<UILoginGoogle>(Lay, UILoginGoogle::TemplatePath);
}

}  // namespace Quorvane
