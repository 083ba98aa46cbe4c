/*
 * Brings the static data up to date in one pass. UpdateAll fetches the version list, OnVersions
 * compares it with the cached list, and each collection is then either read from the cache or
 * requested. A download passes through a worker to Store, which counts arrivals and ends the run
 * at the last one. The callbacks hold a shared pointer to the loader, so it must already be owned
 * by one when UpdateAll is called.
 */
#include "backend/data/DataLoader.h"

#include <algorithm>

#include "base/Format.h"
#include "core/Game.h"
#include "core/settings/ICache.h"
#include "model/json/Json.h"
#include "model/rest/RestContracts.h"
#include "platform/scene/Workers.h"

namespace Quorvane {
namespace {

using Rest::CollectionName;

std::string GetFullName(const CollectionName& collection) {
    return Format("{0}-{1}", collection.Name, collection.Version);
}

/// Nothing for a text that is not a version list.
std::optional<std::vector<CollectionName>> ReadVersions(const std::string& text) {
    try {
        const auto list = Models::JsonValue::Parse(text);
        // Tells a missing list from an empty one: "{}" gives nothing, while an empty array is a
        // valid list with no collections.
        if (!list.FindIgnoringCase("collections").IsArray()) return std::nullopt;
        auto collections = Json::Convert<Rest::CollectionNamesResponse>(list).Collections;
        // The name serves as both cache key and last part of the download address, so an entry
        // without one cannot be used.
        std::erase_if(collections, [](const CollectionName& entry) { return entry.Name.empty(); });
        return collections;
    } catch (const Models::JsonError&) {
        return std::nullopt;
    }
}

// The result points into the given list and holds only while that list is unchanged. With
// duplicate names the first entry wins.
const CollectionName* FindByName(const std::vector<CollectionName>& collections, const std::string& name) {
    const auto found = std::ranges::find(collections, name, &CollectionName::Name);
    return found == collections.end() ? nullptr : &*found;
}

}  // namespace

DataLoader::DataLoader(Get get, const std::string& domain, ICache& cache, Handlers handlers)
    : _get(std::move(get)),
      _versionUrl(domain + "Api/new/collections"),
      _cache(cache),
      _handlers(std::move(handlers)) {}

void DataLoader::UpdateAll() {
    Log::Info("<b>DataLoader UpdateAll SendGet</b>");
    _get(_versionUrl, std::bind_front(&DataLoader::OnVersions, shared_from_this()), _handlers.onError);
}

void DataLoader::OnVersions(const std::string& versionText) {
    const auto current = ReadVersions(versionText);
    if (!current) return _handlers.onError("The list of collections cannot be read");
    // Kept as received, to be cached only when the last download is stored.
    _versionText = versionText;

    const auto cached = ReadVersions(_cache.Get(VersionKey));
    // Without a readable cached list no version can be compared, so everything is downloaded and
    // the cache is neither read nor pruned.
    const Collections downloads = cached ? GetDownloadList(*current, *cached) : *current;
    Log::Info("Collections to load:{}", Json::Serialize(downloads));
    // Set before the first request, since Store measures its progress against it.
    _numCollections = static_cast<int>(downloads.size());
    if (_handlers.onStart) _handlers.onStart(_numCollections);
    // With nothing to download Store never runs, so the end has to be reported here.
    if (downloads.empty()) return _handlers.onEnd();

    for (const CollectionName& collection : downloads) {
        _get(_versionUrl + "/" + collection.Name,
             std::bind_front(&DataLoader::OnDownloaded, shared_from_this(), collection), _handlers.onError);
    }
}

DataLoader::Collections DataLoader::GetDownloadList(const Collections& current, const Collections& cached) {
    RemoveNeedlessCache(current, cached);
    Collections downloads;
    for (const CollectionName& collection : current) {
        // A collection that the cache cannot supply, for whatever reason, falls through to the
        // download list.
        if (!LoadFromCache(collection, cached)) downloads.push_back(collection);
    }
    return downloads;
}

void DataLoader::RemoveNeedlessCache(const Collections& current, const Collections& cached) {
    for (const CollectionName& collection : cached) {
        if (FindByName(current, collection.Name)) continue;
        Log::Info("<b>Delete cached collection</b> {}", collection.Name);
        _cache.Delete(collection.Name);
    }
}

bool DataLoader::LoadFromCache(const CollectionName& collection, const Collections& cached) {
    const std::string text = _cache.Get(collection.Name);
    const CollectionName* known = FindByName(cached, collection.Name);
    // Versions are compared for equality, not order: a cached 5 against a current 4 is downloaded
    // again, just as a cached 3 would be.
    if (text.empty() || !known || known->Version != collection.Version) {
        Log::Info("<b>Need to update collection</b> {}. Cached version is {}.", GetFullName(collection),
                  known ? ToText(known->Version) : "");
        return false;
    }
    Log::Info("<b>Collection loaded from cache</b> {}", GetFullName(collection));
    try {
        _handlers.onLoad(collection.Name, text);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Exception deserializing collection {} data from cache:{}", collection.Name, error.what());
        // The reader rejected this text, so it is dropped and the false result has the collection
        // downloaded in this same run.
        _cache.Delete(collection.Name);
        return false;
    }
}

void DataLoader::OnDownloaded(const CollectionName& collection, const std::string& text) {
    // The lambda copies the handler, name and text, so it depends on no reference that could end
    // before the worker runs it.
    const auto read = [onLoad = _handlers.onLoad, name = collection.Name, text] {
        try {
            onLoad(name, text);
        } catch (const std::exception& error) {
            Log::Error("Exception after download collection  {} data:{}", name, error.what());
        }
    };
    Host().Get<Workers>().Run(*this, read, std::bind_front(&DataLoader::Store, shared_from_this(), collection, text));
}

void DataLoader::Store(const CollectionName& collection, const std::string& text) {
    Log::Info("<b>Update cached collection</b> {} total: {}", GetFullName(collection), _downloadedCollections + 1);
    _cache.Set(collection.Name, text);
    // With three downloads, the first two calls return here and the third goes on. A failed
    // request never reaches Store, so the count then stays short and the run does not end.
    if (++_downloadedCollections < _numCollections) return;
    // Written last, so an interrupted run leaves the old list in place. If version 4 was stored
    // while the list still says 3, the next run sees a mismatch and downloads it again.
    _cache.Set(VersionKey, _versionText);
    _handlers.onEnd();
}

}  // namespace Quorvane
