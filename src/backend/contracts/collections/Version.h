/*
 * Describes a flat record with one integer version per collection, each 0 until it is set.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// The versions of sixteen collections.
namespace Moravel::DataAccess::Contracts::Version {

struct Version {
    String Id;
    int VersionId = 0;
    int Awards = 0;
    int BattleModes = 0;
    int Bots = 0;
    int CannonballTypes = 0;
    int Chests = 0;
    int Levels = 0;
    int Maps = 0;
    int Orders = 0;
    int Procedures = 0;
    int Purchases = 0;
    int Resources = 0;
    int Sales = 0;
    int Ships = 0;
    int Shipyard = 0;
    int Shop = 0;
    int Templates = 0;
    // The name list and the member list must keep the same order and length. "battle_modes" is
    // fourth, as is BattleModes; inserting a name in only one list would shift the later pairs
    // onto the wrong members.
    JSON_MEMBERS_AS(
        "_id, id, awards, battle_modes, bots, cannonball_types, chests, levels, maps, orders, procedures, purchases, "
        "resources, sales, ships, shipyard, shop, templates",
        Id, VersionId, Awards, BattleModes, Bots, CannonballTypes, Chests, Levels, Maps, Orders, Procedures, Purchases,
        Resources, Sales, Ships, Shipyard, Shop, Templates)
};

}  // namespace Moravel::DataAccess::Contracts::Version
