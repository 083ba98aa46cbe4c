#include "ui/framework/windows/UIRateGame.h"

#include "core/App.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/Analytics.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

void UIRateGame::OnSpawn() {
    App::UIManager().Bind(stars14, UIEnums::UIRateGame_Stars14, [this] { OnFewerStars(); });
    App::UIManager().Bind(stars5, UIEnums::UIRateGame_Stars5, [this] { OnFiveStars(); });
}

void UIRateGame::OnFewerStars() {
    Hide();
    App::UI().ShowRateStars();
    UISound::Post("UI_ClickStar");
}

void UIRateGame::OnFiveStars() {
    Hide();
    App::Analytics().SendStarsClicked5();
    Host().Get<Preferences>().SetString("FiveStars", App::Version().ToString());
    App::OpenStoreAppPage();
    UISound::Post("UI_ClickStar");
}

}  // namespace Quorvane
