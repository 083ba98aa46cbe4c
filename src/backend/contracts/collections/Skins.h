/*
 * Describes a ship's cosmetics record: sail skins and flags are two lists of the same SkinType,
 * each entry joining an optional price to an optional reward.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each ship's sail skins and flags.
namespace Moravel::DataAccess::Contracts::Skins {

using Price = TypedAmount;

struct Reward {
    String Type;
    int Ship = 0;
    String Kind;
    int Effect = 0;
    JSON_MEMBERS(Type, Ship, Kind, Effect)
};

struct SkinType {
    // The qualified type name is needed because the member is itself called Price; a plain Price
    // would change its meaning inside the struct.
    std::optional<Contracts::Skins::Price> Price;
    std::optional<Contracts::Skins::Reward> Reward;
    int Sort = 0;
    JSON_MEMBERS(Price, Reward, Sort)
};

struct AllSkins {
    String Id;
    int SkinId = 0;
    List<SkinType> Skins;
    List<SkinType> Flags;
    JSON_MEMBERS_AS("_id, id, skins, flags", Id, SkinId, Skins, Flags)
};

}  // namespace Moravel::DataAccess::Contracts::Skins
