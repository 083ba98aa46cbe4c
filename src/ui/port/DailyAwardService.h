#pragma once

#include <functional>
#include <typeindex>

#include "base/Lifetime.h"
#include "core/ModelNames.h"
#include "model/TransactionResult.h"
#include "model/data/Awards.h"
#include "ui/framework/PopupWindow.h"

namespace Quorvane {

/// What every daily window is opened with.
struct DailyPopupData : PopupWindowData {
    Models::DailyGiftData daily;
    /// The day, from 0, that the window centres on.
    int currentDay = 0;
    /// Today's gift is still to be taken.
    bool showToday = false;
};

/// Offers the daily gift on arrival in the port, finds the player's gift and the day to show, and takes today's
/// gift through the backend. It keeps nothing: every call reads the player and the static data afresh.
class DailyAwardService : public Lifetime {
public:
    using TakeCallback = std::function<void(const Models::TransactionResult&)>;

    void Init();
    /// The daily button's: opens the window on the player's gift, whatever today holds.
    void ShowDaily();
    void ShowDaily(const Models::DailyGiftData& daily);
    /// The player's own gift; null, with an error in the log, when there is none.
    const Models::DailyGiftData* GetDailyData() const;
    /// Null once today's gift is taken, or every day of it.
    static Models::RewardPtr GetTodayReward(const Models::DailyGiftData& daily, const Models::PlayerData& player);
    void TakeReward(const Models::DailyGiftData& daily, TakeCallback callback, bool adsWatched);
    /// `currentDay` picks the reward that the analytics report; the backend gives the gift's own next day.
    void TakeTodayReward(int currentDay, const std::string& windowName, TakeCallback onDone, bool adsWatched);
    void CheckDaily();

    /// The tutorial offers no daily gift before this step.
    static constexpr int CanShowAfterStep = 18;

private:
    void OnPopupClosed(const std::type_index& popupType);
};

}  // namespace Quorvane
