/*
 * Describes consumables and morale as plain data with JSON mapping; the integer durations and
 * times carry no unit in their types.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the consumables and the morale rule.
namespace Moravel::DataAccess::Contracts::Resources {

struct Consumable {
    int Amount = 0;
    int Duration = 0;
    String Name;
    int Reload = 0;
    JSON_MEMBERS(Amount, Duration, Name, Reload)
};

struct Morale {
    int Default = 0;
    int Increment = 0;
    int Maximum = 0;
    String Path;
    int Time = 0;
    JSON_MEMBERS(Default, Increment, Maximum, Path, Time)
};

struct Resources {
    String Id;
    int ResourceId = 0;
    List<Consumable> Consumables;
    // Optional, so a missing morale rule can be told from one full of zeros. Consumables has no
    // such state beyond an empty list.
    std::optional<Contracts::Resources::Morale> Morale;
    JSON_MEMBERS_AS("_id, id, consumables, morale", Id, ResourceId, Consumables, Morale)
};

}  // namespace Moravel::DataAccess::Contracts::Resources
