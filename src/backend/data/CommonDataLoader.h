#pragma once

#include <memory>

#include "backend/http/IHttpConnection.h"
#include "base/Lifetime.h"
#include "core/ModelNames.h"

namespace Quorvane {

class ApiController;
class ICache;

/// Fills the game's one `CommonData` from the backend. Collections are read into a store of their own and take the
/// place of the live ones only when all are there, so that screens can go on reading while the game logs in anew.
class CommonDataLoader : public Lifetime {
public:
    CommonDataLoader(Models::CommonData& live, ApiController& api, ICache& cache);

    /// Each call starts afresh, and silences the one before. `onError` comes at most once.
    void UpdateAll(std::function<void()> onLoad, TextCallback onError);
    /// Makes the next `UpdateAll` download every collection.
    void ClearVersions();
    /// After `UpdateAll`: drops the ships that this build cannot show, and makes the loaded data the live data.
    void VerifyStaticDataAndBuildMaps();

private:
    Models::CommonData& _live;
    ApiController& _api;
    ICache& _cache;
    std::shared_ptr<Models::CommonData> _loading;
    std::vector<std::shared_ptr<Models::CommonData>> _retired;  // Screens may still point into these.
};

}  // namespace Quorvane
