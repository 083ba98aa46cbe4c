#pragma once

#include "base/Files.h"
#include "server/rest/Accounts.h"
#include "server/rest/Catalogue.h"

namespace Server {

inline const Catalogue& SharedCatalogue() {
    static const Catalogue catalogue(AssetPath());
    return catalogue;
}

/// Prepares the player of a device in the data folder of a backend that is not running.
inline void EditStoredPlayer(const std::filesystem::path& dataDir, const std::string& deviceId, const IClock& clock,
                             const std::function<void(Account&)>& edit) {
    Database database(Accounts::DatabaseFile(dataDir));
    Accounts accounts(database, SharedCatalogue().Common(), clock);
    const auto account = accounts.Load(accounts.FindOrCreate(deviceId));
    edit(*account);
    accounts.Save(*account);
}

}  // namespace Server
