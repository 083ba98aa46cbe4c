/*
 * Loads static data into a separate store, then exchanges it with the live one. UpdateAll begins a
 * run, and VerifyStaticDataAndBuildMaps must follow its successful end, once per run, because it
 * gives the loading store away.
 */
#include "backend/data/CommonDataLoader.h"

#include "backend/ApiController.h"
#include "backend/data/IShipShowcase.h"
#include "core/CoreServices.h"
#include "core/settings/ICache.h"
#include "model/CommonData.h"

namespace Quorvane {

CommonDataLoader::CommonDataLoader(Models::CommonData& live, ApiController& api, ICache& cache)
    : _live(live), _api(api), _cache(cache) {}

void CommonDataLoader::UpdateAll(std::function<void()> onLoad, TextCallback onError) {
    CancelCallbacks();
    // A new store for each run, shared with the bound onLoad: work left over from an earlier run
    // still writes to its own store, not to this one.
    _loading = std::make_shared<Models::CommonData>();
    const auto failOnce = [this, onError](const std::string& text) {
        CancelCallbacks();
        onError(text);
    };
    _api.LoadAll(_cache, {.onLoad = std::bind_front(&Models::CommonData::CacheCollection, _loading),
                          .onEnd = Guard(std::move(onLoad)),
                          .onError = Guard(failOnce)});
}

void CommonDataLoader::ClearVersions() {
    // This text has no "collections" array, so DataLoader finds no cached version list and skips
    // the cache.
    _cache.Set(DataLoader::VersionKey, "{}");
}

void CommonDataLoader::VerifyStaticDataAndBuildMaps() {
    const IShipShowcase* views = CoreServices::Find<IShipShowcase>();
    _loading->VerifyStaticDataAndBuildMaps(
        [views](const Models::MoravelData& ship) { return !views || views->CanShowShip(ship.Template); });
    // Swapping the contents keeps the live object at its address, so references to it stay valid;
    // the old contents move to the retired store.
    std::swap(_live, *_loading);
    _retired.push_back(std::move(_loading));
}

}  // namespace Quorvane
