#pragma once

#include "backend/contracts/collections/Common.h"

/// The settings of rewarded videos.
namespace Moravel::DataAccess::Contracts::Advertising {

struct Advertising {
    Guid Id;
    int DailyViews = 0;
    int DailyViewsCap = 0;
    float Chance = 0;
    int ExperienceBoost = 0;
    int SilverBoost = 0;
    JSON_MEMBERS_AS("_id, dailyViews, dailyViewsCap, chance, experienceBoost, silverBoost", Id, DailyViews,
                    DailyViewsCap, Chance, ExperienceBoost, SilverBoost)
};

}  // namespace Moravel::DataAccess::Contracts::Advertising
