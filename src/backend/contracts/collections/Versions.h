/*
 * Describes a flat record of collection versions, wider than Version by daily, effects, nations,
 * popups, skins, tops and tutorial.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// The versions of all stored collections.
namespace Moravel::DataAccess::Contracts::Versions {

struct Versions {
    String Id;
    int VersionsId = 0;
    int Awards = 0;
    int BattleModes = 0;
    int Bots = 0;
    int CannonballTypes = 0;
    int Chests = 0;
    int Daily = 0;
    int Effects = 0;
    int Levels = 0;
    int Maps = 0;
    int Nations = 0;
    int Orders = 0;
    int Popups = 0;
    int Procedures = 0;
    int Purchases = 0;
    int Resources = 0;
    int Sales = 0;
    // The one entry here that is a list of versions, where Version holds a single integer for
    // ships. An empty list takes the place of the 0 that the other entries start with.
    List<int> Ships;
    int Shipyard = 0;
    int Shop = 0;
    int Skins = 0;
    int Templates = 0;
    int Tops = 0;
    int Tutorial = 0;
    // Names and members pair by position, so a new collection goes at the same place in both
    // lists, besides having its own field above.
    JSON_MEMBERS_AS(
        "_id, id, awards, battle_modes, bots, cannonball_types, chests, daily, effects, levels, maps, nations, orders, "
        "popups, procedures, purchases, resources, sales, ships, shipyard, shop, skins, templates, tops, tutorial",
        Id, VersionsId, Awards, BattleModes, Bots, CannonballTypes, Chests, Daily, Effects, Levels, Maps, Nations,
        Orders, Popups, Procedures, Purchases, Resources, Sales, Ships, Shipyard, Shop, Skins, Templates, Tops,
        Tutorial)
};

}  // namespace Moravel::DataAccess::Contracts::Versions
