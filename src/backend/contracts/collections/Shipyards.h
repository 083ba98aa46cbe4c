/*
 * Describes shipyards with their slots, levels, skip options and jobs as JSON-mapped data. Costs
 * and rewards share one enum of kinds, and the root struct gathers the rest.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each shipyard.
namespace Moravel::DataAccess::Contracts::Shipyards {

// Wood is 0, so a value-initialised Type means Wood; a new first entry would change that default.
enum class PriceType { Wood, SparePart, Experience, Silver, Gold };

enum class SlotType { None, Processing, Wait };

struct ShipyardPrice {
    int Value = 0;
    PriceType Type{};
    JSON_MEMBERS(Value, Type)
};

// Unrelated by inheritance to RentSlotConfig, which repeats these fields and adds RentTime, so a
// shared change must be made twice.
struct BuySlotConfig {
    SlotType Type{};
    std::optional<ShipyardPrice> Price;
    int Quantity = 0;
    int Limit = 0;
    JSON_MEMBERS(Type, Price, Quantity, Limit)
};

// Nests lists of its own type to form a tree; an empty LobbyShips ends a branch. The numbers are
// optional because 0 is a usable ship number.
struct LobbyShip {
    std::optional<int> Rank;
    std::optional<int> ShipId;
    std::optional<int> Position;
    List<LobbyShip> LobbyShips;
    JSON_MEMBERS(Rank, ShipId, Position, LobbyShips)
};

struct RentSlotConfig {
    SlotType Type{};
    std::optional<ShipyardPrice> Price;
    int Quantity = 0;
    TimeSpan RentTime;
    int Limit = 0;
    JSON_MEMBERS(Type, Price, Quantity, RentTime, Limit)
};

// Has the fields of ShipyardPrice in the opposite order, so positional initialisers cannot be
// copied between them.
struct ShipyardReward {
    PriceType Type{};
    int Value = 0;
    JSON_MEMBERS(Type, Value)
};

struct ShipyardLevel {
    int Level = 0;
    int Experience = 0;
    List<ShipyardReward> Rewards;
    int ProcessQueueSize = 0;
    int WaitQueueSize = 0;
    JSON_MEMBERS(Level, Experience, Rewards, ProcessQueueSize, WaitQueueSize)
};

struct SkipConfig {
    TimeSpan SkipTimeByAdv;
    TimeSpan SkipTimeByGold;
    int CostSkippingByAdv = 0;
    int GoldForBuySkip = 0;
    JSON_MEMBERS(SkipTimeByAdv, SkipTimeByGold, CostSkippingByAdv, GoldForBuySkip)
};

struct Wood {
    Guid Id;
    TimeSpan DelayTime;
    int Level = 0;
    int Position = 0;
    std::optional<ShipyardPrice> StartPrice;
    List<ShipyardReward> Rewards;
    JSON_MEMBERS(Id, DelayTime, Level, Position, StartPrice, Rewards)
};

// Lists its own three fields and names Wood as the base that supplies the others. Woods in
// Shipyard has element type Wood, without these extras.
struct SparePart : Wood {
    int ShipId = 0;
    std::optional<ShipyardPrice> TotalPrice;
    int ShipFullExperience = 0;
    JSON_DERIVED(Wood, ShipId, TotalPrice, ShipFullExperience)
};

// Id is a Guid here, not a String as in the Shipyard document's root struct, which is a different
// type with the same short name.
struct Shipyard {
    Guid Id;
    String Title;
    std::optional<Contracts::Shipyards::BuySlotConfig> BuySlotConfig;
    std::optional<Contracts::Shipyards::RentSlotConfig> RentSlotConfig;
    std::optional<Contracts::Shipyards::SkipConfig> SkipConfig;
    List<LobbyShip> LobbyShips;
    List<Wood> Woods;
    List<ShipyardLevel> Levels;
    JSON_MEMBERS_AS("_id, title, buySlotConfig, rentSlotConfig, skipConfig, lobbyShips, woods, levels", Id, Title,
                    BuySlotConfig, RentSlotConfig, SkipConfig, LobbyShips, Woods, Levels)
};

}  // namespace Moravel::DataAccess::Contracts::Shipyards
