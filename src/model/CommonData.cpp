/*
 * Serves the loaded data in two forms: typed ships, copied into a map and looked up by id or name,
 * and JSON trees, kept in one cache object and read by path. The map has to be built after the
 * ships are loaded, and building it again replaces its contents. Failed lookups are logged and
 * give null or an empty view.
 */
#include "model/CommonData.h"

#include "base/Log.h"
#include "model/json/DataPath.h"

#include <algorithm>

namespace Moravel::Models {
namespace {

// As an int, so that 2 sorts before 10.
int IdOf(JsonView entry) {
    return Json::ToObject<int>(entry.Find("id"));
}

JsonValue SortedById(JsonView list) {
    std::vector<JsonView> entries = list.Elements();
    std::ranges::stable_sort(entries, {}, IdOf);
    JsonValue sorted = JsonValue::Array();
    for (const JsonView entry : entries) sorted.Add(JsonValue(entry));
    return sorted;
}

// Compares the id's JSON text with the path segment, so the number 7 is found by "7". Gives an
// empty view when no entry matches.
JsonView FindById(JsonView list, const std::string& id) {
    const std::vector<JsonView> entries = list.Elements();
    const auto found = std::ranges::find(entries, id, [](JsonView entry) { return entry.Find("id").Dump(); });
    return found == entries.end() ? JsonView() : *found;
}

}  // namespace

void CommonData::VerifyStaticDataAndBuildMaps(const std::function<bool(const MoravelData&)>& isAvailable) {
    // Rejected ships leave `_ships` itself, so a later call without a filter does not bring them
    // back.
    if (isAvailable) std::erase_if(_ships, std::not_fn(isAvailable));
    ShipsMap.clear();
    for (const MoravelData& ship : _ships) {
        if (!ShipsMap.emplace(ship.Id, ship).second) Log::Error("Two ships have the id {}: the first is kept", ship.Id);
    }
    Log::Info("VerifyStaticDataAndBuildMaps: ShipsMap contains {} objects", ShipsMap.size());
}

// The pointer leads into `ShipsMap` and is good only until the map is next rebuilt.
const MoravelData* CommonData::GetShipDataSafe(int shipId) const {
    if (const auto found = ShipsMap.find(shipId); found != ShipsMap.end()) return &found->second;
    if (ShipsMap.empty()) {
        Log::Error("GetShipDataSafe({}): ShipsMap is null or empty! Check verification and filling!", shipId);
    } else {
        Log::Error("GetShipDataSafe({0}): Can't get {0} key from ShipsMap!", shipId);
    }
    return nullptr;
}

// Walks the map by rising id, so of two ships with one name the lower id is returned.
const MoravelData* CommonData::GetShipDataSafe(std::string_view shipName) const {
    for (const auto& [id, ship] : ShipsMap) {
        if (ship.Name == shipName) return &ship;
    }
    if (ShipsMap.empty()) {
        Log::Error("GetShipDataSafe({}): ShipsMap is null or empty! Check verification and filling!", shipName);
    } else {
        Log::Error("GetShipDataSafe({0}): Can't find {0} in ShipsMap!", shipName);
    }
    return nullptr;
}

void CommonData::AddCollection(std::string_view name, JsonValue data) {
    data.Remove("_id");
    if (data.IsArray()) data = SortedById(data);

    const DataPath path(name);
    // The first "name/index" of a collection finds no list to go into, so an empty one is made
    // beforehand.
    if (path.Segments().size() > 1 && !_cacheDatabase.Find(path.First())) {
        _cacheDatabase.Set(path.First(), JsonValue::Array());
    }
    if (!SetField(_cacheDatabase, path, std::move(data)))
        Log::Error("Cannot keep a collection under the name {}", name);
}

JsonView CommonData::GetCollection(std::string_view name) const {
    const JsonView collection = _cacheDatabase.Find(name);
    if (!collection) Log::Error("Doesnt have collection {} in _cacheDatabase", name);
    return collection;
}

// For "bots/3/name" with a list under "bots", the entry whose id is 3 is found first and "name" is
// read inside it. If "bots" were an object, "3/name" would be followed as an ordinary path.
JsonView CommonData::ReadPath(std::string_view path) const {
    const DataPath route(path);
    const JsonView collection = GetCollection(route.First());
    const DataPath inside = route.SkipFirst();
    if (collection.IsArray() && !inside.Segments().empty()) {
        return GetPath(FindById(collection, inside.First()), inside.SkipFirst());
    }
    return GetPath(collection, inside);
}

JsonView CommonData::FindAward(std::string_view path) const {
    if (path.find("award") != std::string_view::npos) return ReadPath(path);
    Log::Error("Trying to read not awards from cache {}", path);
    return {};
}

}  // namespace Moravel::Models
