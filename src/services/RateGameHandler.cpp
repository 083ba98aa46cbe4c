/*
 * Decides when the rating window comes up on a return to the bay, and keeps a separate yearly
 * count of ratings. The BayLoaded message leads to OnMapMenuLoaded, which picks one of two tests
 * by the stored RateShowed flag; Show then updates the settings that those tests read next time.
 */
#include "services/RateGameHandler.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Version.h"
#include "core/events/Messages.h"
#include "core/settings/Settings.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/Analytics.h"

namespace Quorvane {
namespace {

constexpr int WinningPlaces = 3;
constexpr int StrongPositiveLimitShow = 3;
constexpr int MediumPositiveLimitShow = 5;
constexpr int WindowRespawnHours = 24;
constexpr int MinPlayerLevelShow = 3;

struct RateGameStatisticData {
    std::vector<DateTime> rateFiveStarsTimes;
    JSON_MEMBERS(rateFiveStarsTimes)
};

/// The more battles the player has behind them, the less it takes.
bool IsGoodMoment() {
    const int battles = Settings::Inst().BattlesSinceLvl6.Int();
    if (battles > MediumPositiveLimitShow) return true;
    const SsesionBattleData& lastBattle = BackendServices::Backend().SessionData.Battle;
    const bool won = lastBattle.WinInLastBattle() && BackendServices::Backend().PlayerLevel() >= MinPlayerLevelShow;
    return won && (battles > StrongPositiveLimitShow || lastBattle.LastBattlePlace() <= WinningPlaces);
}

bool IsAnotherDay() {
    // Only the date counts, so a window shown at 23:00 is due again from the following midnight,
    // an hour later, not after a full 24 hours.
    const DateTime dayShown = Settings::Inst().LastRateUsShowedDate.DateTimeUTC().Date();
    return (BackendServices::PlayerData().Now() - dayShown).TotalHours() >= WindowRespawnHours;
}

}  // namespace

RateGameHandler::RateGameHandler(std::function<bool()> tutorialActive, std::function<void()> showRateGame)
    : _tutorialActive(std::move(tutorialActive)), _showRateGame(std::move(showRateGame)) {
    Messenger::Common().Subscribe<BayLoaded>(this, &RateGameHandler::OnMapMenuLoaded);
}

void RateGameHandler::OnMapMenuLoaded() {
    if (_tutorialActive() || Host().Get<Preferences>().GetString("FiveStars") == GameVersion) return;
    const bool shown = Settings::Inst().RateShowed.Bool();
    // Once the window has been shown, the good moment no longer matters and only the date does.
    if (shown ? !IsAnotherDay() : !IsGoodMoment()) return;
    SendDiagnostic(shown ? "RateGame_Timeout" : "RateGame_PositiveMoment");
    Show();
}

// Stores the flag and the time before the window opens, so a showing counts whatever the player
// does with it, including calls from outside this handler.
void RateGameHandler::Show() {
    Settings::Inst().RateShowed.SetBool(true);
    Settings::Inst().LastRateUsShowedDate.SetDateTime(BackendServices::PlayerData().Now());
    _showRateGame();
}

bool IosRateGameStatistic::CanShow() const {
    constexpr size_t RequestsAYear = 2;
    return TimesOfLastYear().size() < RequestsAYear;
}

void IosRateGameStatistic::RecordRating() {
    // Starting from the filtered list drops old entries on every write, so the stored list does
    // not grow without end.
    RateGameStatisticData data{TimesOfLastYear()};
    data.rateFiveStarsTimes.push_back(Host().Clock().UtcNow());
    _stored.SetStr(Json::Serialize(data));
}

std::vector<DateTime> IosRateGameStatistic::TimesOfLastYear() const {
    auto times = Json::Deserialize<RateGameStatisticData>(_stored.Str()).rateFiveStarsTimes;
    // An entry expires at 365 whole days: one of 364 days still counts towards the limit of two.
    std::erase_if(times, [](DateTime time) { return (Host().Clock().UtcNow() - time).Days() >= 365; });
    return times;
}

}  // namespace Quorvane
