#pragma once

#include "battle_rules/contracts/BattleSettings.h"
#include "battle_rules/contracts/BotSettings.h"

namespace Contracts {

/// One ship in the pool that bots are drawn from.
struct FleetItemData {
    double Accuracy = 0;  // 1 is perfect aim.
    ShipCategory Category{};
    ShipEntity Ship;
    static constexpr auto Members =
        std::tuple{&FleetItemData::Accuracy, &FleetItemData::Category, &FleetItemData::Ship};
};

struct BattleSettingsRequest {
    int Map = 0;   // Index into the static maps.
    int Mode = 0;  // Index into the static battle modes.
    int Mmg = 0;   // The matchmaking group: the highest rank among the player's ships.
    int RoomNumber = 0;
    int BattleNumber = 0;
    int BattleGroup = 0;
    static constexpr auto Members = std::tuple{
        &BattleSettingsRequest::Map,        &BattleSettingsRequest::Mode,         &BattleSettingsRequest::Mmg,
        &BattleSettingsRequest::RoomNumber, &BattleSettingsRequest::BattleNumber, &BattleSettingsRequest::BattleGroup};
};

/// Everything the rules need to referee one room.
struct BattleSettingsResponse {
    std::vector<ConsumableResource> Consumables;  // Indexed by ConsumeType.
    std::vector<Cannonball> Cannonballs;
    std::vector<std::vector<FleetItemData>> Fleet;  // One list for each category.
    MapData Map;
    BattleModeData Mode;
    CollisionDto Collision;
    std::optional<Contracts::BattleSettings> BattleSettings;
    Contracts::BattleBotSettings BattleBotSettings;
    static constexpr auto Members =
        std::tuple{&BattleSettingsResponse::Consumables,    &BattleSettingsResponse::Cannonballs,
                   &BattleSettingsResponse::Fleet,          &BattleSettingsResponse::Map,
                   &BattleSettingsResponse::Mode,           &BattleSettingsResponse::Collision,
                   &BattleSettingsResponse::BattleSettings, &BattleSettingsResponse::BattleBotSettings};
};

struct BattleDataRequest {
    int Map = 0;
    int Mode = 0;
    int Mmg = 0;
    static constexpr auto Members =
        std::tuple{&BattleDataRequest::Map, &BattleDataRequest::Mode, &BattleDataRequest::Mmg};
};

/// The smaller form of BattleSettingsResponse. The two are not interchangeable on the wire.
struct BattleDataResponse {
    std::vector<ConsumableResource> Consumables;
    CannonballTypes Cannonballs;
    std::vector<std::vector<FleetItemData>> Fleet;
    MapData Map;
    BattleModeData Mode;
    CollisionDto Collision;
    std::optional<Contracts::BattleSettings> BattleSettings;
    static constexpr auto Members =
        std::tuple{&BattleDataResponse::Consumables,   &BattleDataResponse::Cannonballs, &BattleDataResponse::Fleet,
                   &BattleDataResponse::Map,           &BattleDataResponse::Mode,        &BattleDataResponse::Collision,
                   &BattleDataResponse::BattleSettings};
};

struct BattleRequest {
    int Ship = 0;
    static constexpr auto Members = std::tuple{&BattleRequest::Ship};
};

struct StartBattleRequest {
    int RoomNumber = 0;
    static constexpr auto Members = std::tuple{&StartBattleRequest::RoomNumber};
};

}  // namespace Contracts
