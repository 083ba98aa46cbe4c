/*
 * Turns the JSON text of each static collection into its field of `CommonData`. A table pairs
 * every collection name with a function that stores it; `CacheCollection` finds the row, parses
 * the text and calls that function, and `LoadFolder` does so for the whole table before building
 * the ship map. Most rows convert straight into one field, while the rest also sort, filter or
 * split what they read. A new collection needs a row here, and its name is also its file name.
 */
#include "base/Files.h"
#include "base/Log.h"
#include "model/CommonData.h"

#include <algorithm>

namespace Moravel::Models {

/// How one collection is read into its field.
struct CommonData::Collection {
    std::string_view name;
    void (*store)(CommonData& data, JsonView json);
    /// When set, an empty text only logs this.
    std::string_view emptyError = {};
};

namespace {

constexpr JsonProfile Plain = JsonProfile::Defaults;

// One collection fills two fields of `CommonData`, so it is read into this pair first.
struct Templates {
    StateShip UserShipTemplate;
    State::Player UserTemplate;
    JSON_MEMBERS_AS("user_ship_template, user_template", UserShipTemplate, UserTemplate)
};

// One instance for each field gives the plain function pointer that the table needs. The
// conversion finishes before the assignment starts, so when it throws the field keeps its old
// value.
template <auto Field, JsonProfile Profile = JsonProfile::Shared>
void Store(CommonData& data, JsonView json) {
    data.*Field = Json::Convert<std::remove_reference_t<decltype(data.*Field)>>(json, Profile);
}

// Entries with equal ids keep their order in the data. For ships this decides which duplicate
// `VerifyStaticDataAndBuildMaps` keeps: the one that came first.
template <auto Field>
void StoreById(CommonData& data, JsonView json) {
    Store<Field>(data, json);
    std::ranges::stable_sort(data.*Field, {}, [](const auto& entry) { return entry.Id; });
}

void StoreAwards(CommonData& data, JsonView json) {
    Store<&CommonData::Awards>(data, json);
    // `ReadAward` reads by path from this tree, not from the typed field. It is kept only after
    // the conversion above has succeeded, so data that does not fit changes neither.
    data.AddCollection("awards", JsonValue(json));
}

void StoreBattleGroups(CommonData& data, JsonView json) {
    Store<&CommonData::BattleGroups>(data, json);
    std::erase_if(data.BattleGroups, [](const BattleGroup& group) { return group.Groups.empty(); });
}

// The default is the entry with the highest `MaxBattleCount`: limits 50, 10, 30 are sorted to 10,
// 30, 50, and 50 is the default. An empty list clears a default left from an earlier load.
void StoreBotSettings(CommonData& data, JsonView json) {
    Store<&CommonData::BotSettings>(data, json);
    std::ranges::stable_sort(data.BotSettings, {}, &BotSettings::MaxBattleCount);
    data.DefaultBotSettings = data.BotSettings.empty() ? std::nullopt : std::optional(data.BotSettings.back());
}

// The data is a list with an `OsType` in each entry. Only the first Android entry is kept; without
// one the field is cleared.
void StoreLuxWater(CommonData& data, JsonView json) {
    const auto all = Json::Convert<std::vector<LuxWaterSettings>>(json);
    const auto found = std::ranges::find(all, OSType::Android, &LuxWaterSettings::OsType);
    data.LuxWaterSettings = found == all.end() ? std::nullopt : std::optional(*found);
}

void StoreTemplates(CommonData& data, JsonView json) {
    // Both templates are converted before either is moved into place, so a failure in one leaves
    // both fields as they were.
    auto templates = Json::Convert<Templates>(json);
    data.StateShipData = std::move(templates.UserShipTemplate);
    data.UserTemplate = std::move(templates.UserTemplate);
}

}  // namespace

std::span<const CommonData::Collection> CommonData::Collections() {
    // Written inside a member function because `_ships` is private and out of reach of the free
    // functions above. Ships without a name or with a mass of 0 or less are dropped here, so they
    // never reach `ShipsMap`.
    constexpr auto storeShips = [](CommonData& data, JsonView json) {
        StoreById<&CommonData::_ships>(data, json);
        std::erase_if(data._ships, [](const MoravelData& ship) { return ship.Name.empty() || ship.Mass <= 0; });
    };
    // Static, because the returned span only points at the array.
    static constexpr Collection collections[] = {
        {"awards", StoreAwards},
        {"bank", Store<&CommonData::BankProducts>},
        {"battle_groups", StoreBattleGroups},
        {"battle_modes", StoreById<&CommonData::Modes>},
        {"battle_settings", Store<&CommonData::BattleSettings>},
        {"bot_respawn_ability_rule", Store<&CommonData::BotRespawnAbilityRules>},
        {"bot_respawn_category_rule", Store<&CommonData::BotRespawnCategoryRules>},
        {"bot_rooms", Store<&CommonData::BotRoomsData, Plain>},
        {"bot_settings", StoreBotSettings},
        {"bot_ship", Store<&CommonData::BotShips, Plain>},
        {"bots", StoreById<&CommonData::Bots>},
        {"cannonball", Store<&CommonData::Cannonballs>},
        {"chests", Store<&CommonData::Chests>},
        {"collisions", Store<&CommonData::CollisionResponse, Plain>, "Load Collision: Null or empty Json response!"},
        {"daily_awards", Store<&CommonData::DailyAwards>},
        {"effects", Store<&CommonData::EffectsData>},
        {"exchanges", Store<&CommonData::ExchangesData, Plain>, "Load Exchanges: Null or empty Json response!"},
        {"feature_groups", Store<&CommonData::FeatureGroups>},
        {"levels", Store<&CommonData::Levels>},
        {"lux_water_settings", StoreLuxWater},
        {"maps", StoreById<&CommonData::Maps>},
        {"mmg_settings", Store<&CommonData::MmgSettings, Plain>},
        {"nations", StoreById<&CommonData::NationsData>},
        {"offline", Store<&CommonData::OfflineResponse>},
        {"orders", Store<&CommonData::Orders>},
        {"popups", Store<&CommonData::SocialPopupsData, Plain>, "Load Socials:Null or empty Json"},
        {"procedures", Store<&CommonData::Procedures>},
        {"purchases", Store<&CommonData::Purchases>},
        {"resources", Store<&CommonData::Resources>},
        {"rooms", Store<&CommonData::RoomsSettings, Plain>},
        {"sales", Store<&CommonData::Sales>},
        {"ships", storeShips},
        {"shipyard", Store<&CommonData::ShipyardShop>},
        {"shipyards", Store<&CommonData::Shipyard, Plain>},
        {"skins", StoreById<&CommonData::SkinsData>},
        {"spare_part_prices", Store<&CommonData::SparePartPrices>},
        {"templates", StoreTemplates},
        {"tops", Store<&CommonData::TopsData>},
    };
    return collections;
}

std::vector<std::string> CommonData::CollectionNames() {
    std::vector<std::string> names;
    for (const Collection& collection : Collections()) names.emplace_back(collection.name);
    return names;
}

// An unknown name is logged and otherwise ignored. An empty text leaves the field alone if the row
// has an `emptyError`; in other rows it goes to the parser like any text.
void CommonData::CacheCollection(std::string_view name, std::string_view data) {
    const auto collections = Collections();
    const auto collection = std::ranges::find(collections, name, &Collection::name);
    if (collection == collections.end()) {
        Log::Info("We dont cache collection: {}: {}", name, data);
    } else if (data.empty() && !collection->emptyError.empty()) {
        Log::Error("{}", collection->emptyError);
    } else {
        try {
            // The parsed document lives only until this call returns, so a store function must not
            // keep the view it is given.
            collection->store(*this, JsonValue::Parse(data));
        } catch (const JsonError& error) {
            JsonCodec::Rethrow(name, error);
        }
    }
}

// The map is built last because it copies the ships that the loop has loaded. An exception from
// the loop skips that step, and the collections already read stay replaced.
void CommonData::LoadFolder(const std::filesystem::path& folder) {
    for (const std::string& name : CollectionNames()) CacheCollection(name, ReadFile(folder / (name + ".json")));
    VerifyStaticDataAndBuildMaps();
}

}  // namespace Moravel::Models
