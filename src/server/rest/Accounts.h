#pragma once

#include "base/Clock.h"
#include "server/rest/Database.h"
#include "server/rest/Ledger.h"
#include "server/rest/Model.h"

namespace Server {

/// A working copy of one player. Changes last only when it is saved.
struct Account {
    Account(std::string id, const CommonData& common, const IClock& clock) : id(std::move(id)), player(common, clock) {}

    std::string id;
    PlayerData player;
    Ledger ledger;
};

/// The stored players and what they log in with. Device ids and refresh tokens are kept only as hashes.
class Accounts {
public:
    static constexpr int RefreshTokenDays = 365;

    /// Where a data folder, which this makes, keeps its players.
    static std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir);

    Accounts(Database& database, const CommonData& common, const IClock& clock);

    /// Null for an unknown id.
    std::unique_ptr<Account> Load(const std::string& playerId);
    void Save(const Account& account);

    std::optional<std::string> FindByDevice(std::string_view deviceId);
    /// A new player for an unknown device, made by a client of that address group. Answers the player's id.
    std::string Create(std::string_view deviceId, const std::string& madeBy);
    std::string FindOrCreate(std::string_view deviceId);

    /// Replaces the player's last refresh token.
    std::string IssueRefreshToken(const std::string& playerId);
    std::optional<std::string> FindByRefreshToken(std::string_view token);

private:
    Database& _database;
    const CommonData& _common;
    const IClock& _clock;
};

}  // namespace Server
