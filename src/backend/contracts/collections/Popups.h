#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each community popup.
namespace Moravel::DataAccess::Contracts::Popups {

struct Award {
    String Type;
    int Value = 0;
    JSON_MEMBERS(Type, Value)
};

struct Popups {
    Guid Id;
    int PopupId = 0;
    String Title;
    String Text;
    String Type;
    String Period;
    int PlayerLevel = 0;
    DateTime StartDate;
    DateTime EndDate;
    int ViewsLimit = 0;
    String Href;
    std::optional<Contracts::Popups::Award> Award;
    JSON_MEMBERS_AS("_id, id, title, text, type, period, playerLevel, startDate, endDate, viewsLimit, href, award", Id,
                    PopupId, Title, Text, Type, Period, PlayerLevel, StartDate, EndDate, ViewsLimit, Href, Award)
};

}  // namespace Moravel::DataAccess::Contracts::Popups
