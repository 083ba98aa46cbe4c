#pragma once

#include <vector>

#include "base/Lifetime.h"
#include "core/settings/SettingVar.h"

namespace Quorvane {

/// Asks for a rating on a return to the port: first at a good moment, then once a day until the player has given
/// this version five stars.
class RateGameHandler : public Lifetime {
public:
    RateGameHandler();

    void Show();
    bool CanShowRateUsWindow() const { return true; }

private:
    void OnMapMenuLoaded();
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
