/*
 * Splits players by their answer: five stars lead to the store page, fewer to the window that
 * takes a rating. Both paths hide this window first and end with the same click sound.
 */
#include "ui/framework/windows/UIRateGame.h"

#include "core/CoreServices.h"
#include "platform/storage/Preferences.h"
#include "services/ExternalServices.h"
#include "services/analytics/Analytics.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

void UIRateGame::OnSpawn() {
    UIServices::UIManager().Bind(stars14, UIEnums::UIRateGame_Stars14, [this] { OnFewerStars(); });
    UIServices::UIManager().Bind(stars5, UIEnums::UIRateGame_Stars5, [this] { OnFiveStars(); });
}

void UIRateGame::OnFewerStars() {
    Hide();
    UIServices::UI().ShowRateStars();
    UISound::Post("UI_ClickStar");
}

void UIRateGame::OnFiveStars() {
    Hide();
    ExternalServices::Analytics().SendStarsClicked5();
    // Stores the running version under "FiveStars", so the preference tells which build got the
    // five stars.
    Host().Get<Preferences>().SetString("FiveStars", CoreServices::Version().ToString());
    CoreServices::OpenStoreAppPage();
    UISound::Post("UI_ClickStar");
}

}  // namespace Quorvane
