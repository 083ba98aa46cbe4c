#pragma once

#include "model/data/Awards.h"
#include "model/data/BotData.h"
#include "model/data/FeatureGroups.h"
#include "model/data/Levels.h"
#include "model/data/MapData.h"
#include "model/data/MoravelData.h"
#include "model/data/Resources.h"
#include "model/data/Shop.h"
#include "model/data/Tops.h"
#include "model/json/Json.h"
#include "model/rest/StaticRecords.h"
#include "model/rules/Effect.h"
#include "model/state/Player.h"

#include <filesystem>
#include <span>

namespace Moravel::Models {

/// The static game data, one field for each collection. Only loading writes them; different collections may be
/// loaded on different threads at once, and any number of threads may read afterwards.
class CommonData {
public:
    std::vector<::Contracts::Cannonball> Cannonballs;
    std::vector<MoravelBattleModeData> Modes;  // By mode number.
    std::vector<MapData> Maps;                 // By map number.
    ::Contracts::BattleSettings BattleSettings;
    std::optional<Rest::Contracts::CollisionResponse> CollisionResponse;
    Rest::Contracts::OfflineResponse OfflineResponse;
    MoravelResources Resources;
    std::vector<RoomSettings> RoomsSettings;
    Models::MmgSettings MmgSettings;
    std::vector<BattleGroup> BattleGroups;

    std::vector<BotData> Bots;
    std::vector<BotShipData> BotShips;
    std::vector<BotRoomShips> BotRoomsData;
    std::vector<Models::BotSettings> BotSettings;  // By rising MaxBattleCount.
    std::optional<Models::BotSettings> DefaultBotSettings;
    std::vector<BotRespawnAbilityRuleData> BotRespawnAbilityRules;
    std::vector<BotRespawnCategoryRuleData> BotRespawnCategoryRules;

    std::map<int, MoravelData> ShipsMap;  // Filled by VerifyStaticDataAndBuildMaps.
    std::vector<NationData> NationsData;
    std::vector<ShipSkinsData> SkinsData;  // By ship id.
    Models::EffectsData EffectsData;
    StateShip StateShipData;     // What a newly acquired ship starts as.
    State::Player UserTemplate;  // What a new player starts as.

    AwardsData Awards;
    std::vector<DailyGiftData> DailyAwards;
    LevelsData Levels;
    Models::TopsData TopsData;

    Shop Orders;
    Shop ShipyardShop;
    PurchaseShop Purchases;
    Models::BankProducts BankProducts;
    Models::Chests Chests;
    Models::Sales Sales;
    Models::Procedures Procedures;
    std::vector<Rest::Contracts::ExchangeResponse> ExchangesData;
    std::vector<Rest::Contracts::ShipyardResponse> Shipyard;
    std::vector<Rest::Contracts::SparePartPriceResponse> SparePartPrices;

    std::vector<Rest::Contracts::PopupResponse> SocialPopupsData;
    std::vector<Models::FeatureGroups> FeatureGroups;
    std::optional<Models::LuxWaterSettings> LuxWaterSettings;

    static std::vector<std::string> CollectionNames();

    /// Converts one collection's JSON text into its field. Throws JsonError, and then leaves the field as it was.
    void CacheCollection(std::string_view name, std::string_view data);
    /// Loads every collection from "<name>.json" in a folder and verifies them. Throws, naming the file at fault.
    void LoadFolder(const std::filesystem::path& folder);

    /// Fills `ShipsMap` with the ships that `isAvailable` accepts (all, without it). Of two with one id the first
    /// stays.
    void VerifyStaticDataAndBuildMaps(const std::function<bool(const MoravelData&)>& isAvailable = {});

    /// Null, with an error in the log, for an unknown ship.
    const MoravelData* GetShipDataSafe(int shipId) const;
    const MoravelData* GetShipDataSafe(std::string_view shipName) const;

    /// Keeps a JSON tree under a name, or under "name/index" as one element of that collection.
    void AddCollection(std::string_view name, JsonValue data);
    JsonView GetCollection(std::string_view name) const;
    /// The first segment names a kept tree. In a list, the second picks the entry with that "id".
    JsonView ReadPath(std::string_view path) const;

    /// A value of the "awards" tree, such as `ReadAward<CounterPtr>("awards/freeGold/counters/perDay")`.
    template <class T>
    T ReadAward(std::string_view path) const {
        return Json::ToObject<T>(FindAward(path));
    }

private:
    struct Collection;
    static std::span<const Collection> Collections();

    JsonView FindAward(std::string_view path) const;

    JsonValue _cacheDatabase = JsonValue::Object();
    std::vector<MoravelData> _ships;
};

}  // namespace Moravel::Models
