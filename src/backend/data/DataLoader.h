#pragma once

#include <memory>
#include <vector>

#include "backend/http/IHttpConnection.h"
#include "base/Lifetime.h"
#include "core/ModelNames.h"

namespace Moravel::Rest::Contracts {
struct CollectionName;
}

namespace Quorvane {

class ICache;

/// One synchronisation of the static data: it takes from the cache every collection whose version is current, and
/// downloads the others side by side. Its requests keep it alive.
class DataLoader : public Lifetime, public std::enable_shared_from_this<DataLoader> {
public:
    /// The cache key of the last version list that was applied in full.
    static constexpr char VersionKey[] = "versions";

    /// An authorized GET.
    using Get = std::function<void(const std::string& url, TextCallback onSuccess, TextCallback onFailure)>;

    struct Handlers {
        /// With the number of collections to download.
        std::function<void(int)> onStart;
        /// With a collection's name and text. For a download it runs on a worker, several at a time. It throws for a
        /// text that it cannot read.
        std::function<void(const std::string&, const std::string&)> onLoad;
        std::function<void()> onEnd;
        /// Once for each request that failed; `onEnd` then never comes.
        TextCallback onError;
    };

    DataLoader(Get get, const std::string& domain, ICache& cache, Handlers handlers);

    void UpdateAll();

private:
    using Collections = std::vector<Rest::CollectionName>;

    void OnVersions(const std::string& versionText);
    Collections GetDownloadList(const Collections& current, const Collections& cached);
    void RemoveNeedlessCache(const Collections& current, const Collections& cached);
    bool LoadFromCache(const Rest::CollectionName& collection, const Collections& cached);
    void OnDownloaded(const Rest::CollectionName& collection, const std::string& text);
    void Store(const Rest::CollectionName& collection, const std::string& text);

    Get _get;
    std::string _versionUrl;
    ICache& _cache;
    Handlers _handlers;
    std::string _versionText;
    int _numCollections = 0;
    int _downloadedCollections = 0;
};

}  // namespace Quorvane
