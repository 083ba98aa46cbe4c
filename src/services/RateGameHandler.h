#pragma once

#include <functional>
#include <vector>

#include "base/Lifetime.h"
#include "core/settings/SettingVar.h"

namespace Quorvane {

/// Asks for a rating on a return to the port: first at a good moment, then once a day until the player has given
/// this version five stars.
class RateGameHandler : public Lifetime {
public:
    /// The screens above hand in the two things it needs of them: whether the tutorial is running, which holds the
    /// request back, and how to put the rating window up.
    RateGameHandler(std::function<bool()> tutorialActive, std::function<void()> showRateGame);

    void Show();
    bool CanShowRateUsWindow() const { return true; }

private:
    void OnMapMenuLoaded();

    std::function<bool()> _tutorialActive;
    std::function<void()> _showRateGame;
};

/// For a store that allows only two requests for a rating in a year. The handler does not consult it.
class IosRateGameStatistic {
public:
    bool CanShow() const;
    void RecordRating();

private:
    std::vector<DateTime> TimesOfLastYear() const;

    SettingVar _stored{"rate_game_statistic", "{}"};
};

}  // namespace Quorvane
