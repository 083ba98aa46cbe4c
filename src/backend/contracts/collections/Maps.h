#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each battle map.
namespace Moravel::DataAccess::Contracts::Maps {

struct SpawnPoint {
    int Team = 0;
    int X = 0;
    int Y = 0;
    JSON_MEMBERS(Team, X, Y)
};

struct Maps {
    String Id;
    int MapId = 0;
    String Info;
    String Name;
    List<SpawnPoint> SpawnPoints;
    String Template;
    JSON_MEMBERS_AS("_id, id, info, name, spawnPoints, template", Id, MapId, Info, Name, SpawnPoints, Template)
};

}  // namespace Moravel::DataAccess::Contracts::Maps
