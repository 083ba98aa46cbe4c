/*
 * Shows the player's name, rank and experience, and redraws them whenever one of a fixed set of
 * game events is raised. The translated word for the level is cached in `_levelLoc`, which both
 * redraw methods use. A language change refreshes the cache and the rank text alone; the events
 * redraw the whole panel from the backend.
 */
#include "ui/port/UIPlayerHeader.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/Tapper.h"
#include "ui/framework/widgets/UIProgressBarMove.h"

namespace Quorvane {

namespace {

// Spawning and destroying both walk this list, so an event added here is subscribed and
// unsubscribed alike.
constexpr EventLogic RefreshingEvents[] = {
    EventLogic::ExitFromBattle,
    EventLogic::ExitFromBattleByGameClose,
    EventLogic::ExitFromStuckRoom,
    EventLogic::NewLevel,
    EventLogic::InMenu,
    EventLogic::CollectReward,
    EventLogic::PlayerStatsUpdate,
};

}  // namespace

void UIPlayerHeader::OnSpawn() {
    BaseUI::OnSpawn();
    Boot::Localization().OnChanged.Add(*this, [this] { UpdateLocalization(); });
    for (const EventLogic id : RefreshingEvents) {
        CoreServices::EventsManager().Subscribe(id, *this, [this] { UpdatePlayerPanel(); });
    }
    UIServices::UIManager().Bind(showProfile, UIEnums::UIPlayerHeader_ShowProfile,
                                 [] { UIServices::UI().ShowProfile(); });
    // The word has to be cached first, because UpdatePlayerPanel writes the rank with it.
    UpdateLocalization();
    UpdatePlayerPanel();
}

void UIPlayerHeader::OnDestroy() {
    for (const EventLogic id : RefreshingEvents) CoreServices::EventsManager().UnSubscribe(id, *this);
    if (Boot::Exists()) Boot::Localization().OnChanged.RemoveAll(*this);
    UIServices::UIManager().UnBind(UIEnums::UIPlayerHeader_ShowProfile);
    BaseUI::OnDestroy();
}

void UIPlayerHeader::UpdateLocalization() {
    _levelLoc = Loc("main_header_level");
    rank->SetText(Format("{0} {1}", _levelLoc, BackendServices::Backend().PlayerLevel() + 1));
}

void UIPlayerHeader::UpdatePlayerPanel() {
    const auto& levels = BackendServices::CommonData().Levels;
    const int count = static_cast<int>(levels.size());
    if (count == 0) return;
    const int level = BackendServices::Backend().PlayerLevel();
    // The last level has no successor, so the index stays on the last entry.
    const int next = std::min(level + 1, count - 1);
    const int needed = levels.at(next).Exp;
    // `needed` must not be negative, as `std::clamp` requires ordered bounds. Experience beyond
    // the last threshold is cut down to it.
    const int exp = std::clamp(BackendServices::Backend().Player().Experience, 0, needed);
    // Testing for level 0 also keeps the index from becoming -1 when the table has a single level.
    const int floor = level == 0 ? 0 : levels.at(next - 1).Exp;

    rankicon->SetSprite(PresentationServices::ViewData().RankIcon(level));
    playerName->SetText(BackendServices::Backend().PlayerName());
    rank->SetText(Format("{0} {1}", _levelLoc, level + 1));
    experience->SetText(Format(" {0}/{1}", exp, needed));
    // On the last level the floor is the level's own threshold too: the bar is then full.
    const int span = needed - floor;
    // With thresholds of 300 for this level and 500 for the next, 350 experience gives 50 / 200, a
    // quarter of the bar. A span of zero would divide by zero, so it counts as full.
    if (progressBar) progressBar->Progress = span > 0 ? static_cast<float>(exp - floor) / static_cast<float>(span) : 1;
}

}  // namespace Quorvane
