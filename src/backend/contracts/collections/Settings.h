/*
 * Holds backend-wide switches and values as one JSON-mapped record, with both flags off until data
 * sets them.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// The backend's settings. `Servers` holds room servers by client revision.
namespace Moravel::DataAccess::Contracts::Settings {

struct Settings {
    Guid Id;
    String App;
    int Apple = 0;
    int Current = 0;
    bool CanBattle = false;
    bool Maintenance = false;
    DateTime MaintenanceTime;
    // One revision may map to several servers or to an empty vector, so check the optional, the
    // key and the vector.
    std::optional<std::map<int, std::vector<std::string>>> Servers;
    JSON_MEMBERS_AS("_app, app, apple, current, canBattle, maintenance, maintenanceTime, servers", Id, App, Apple,
                    Current, CanBattle, Maintenance, MaintenanceTime, Servers)
};

}  // namespace Moravel::DataAccess::Contracts::Settings
