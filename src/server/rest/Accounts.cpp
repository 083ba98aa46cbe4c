/*
 * Stores players in one SQLite table, a row each, with the player document and the ledger as JSON
 * text. A request loads an Account, works on that copy and keeps its changes by calling Save.
 * Players are found by id, by device or by refresh token, and the last two are stored and compared
 * as hashes.
 */
#include "server/rest/Accounts.h"

#include "base/Strings.h"
#include "model/actions/ActionRunner.h"
#include "server/rest/Secrets.h"

namespace Server {
namespace {

// The queries that use this select a single column; no row means no match.
std::optional<std::string> FirstText(const std::vector<Database::Row>& rows) {
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

}  // namespace

std::filesystem::path Accounts::DatabaseFile(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    return dataDir / "players.sqlite";
}

Accounts::Accounts(Database& database, const CommonData& common, const IClock& clock)
    : _database(database), _common(common), _clock(clock) {
    // Runs at every start and leaves an existing table as it is. refresh_hash may be null, and
    // SQLite lets many rows share null in a UNIQUE column, so players without a token do not
    // clash.
    _database.Run(
        "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, device_hash TEXT UNIQUE NOT NULL,"
        " refresh_hash TEXT UNIQUE, refresh_until INTEGER, document TEXT NOT NULL, ledger TEXT NOT NULL)");
}

std::unique_ptr<Account> Accounts::Load(const std::string& playerId) {
    const auto rows = _database.Run("SELECT document, ledger FROM players WHERE id = ?", {playerId});
    // An unknown id gives null, while a row that cannot be parsed throws, so damage is not
    // mistaken for a missing player.
    if (rows.empty()) return nullptr;

    auto account = std::make_unique<Account>(playerId, _common, _clock);
    try {
        account->player.SetUser(JsonValue::Parse(rows[0][0]));
        account->ledger = Json::Deserialize<Ledger>(rows[0][1]);
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("The stored player {} is damaged: {}", playerId, error.what()));
    }
    // Comes after SetUser, so the player's document is in place by then.
    account->player.OnCommonDataLoaded();
    return account;
}

// SQLite leaves an unchanged row alone, so saving after a request that only read costs no write to the disk.
void Accounts::Save(const Account& account) {
    // The numbered parameters are each bound once and used twice, to set and to compare. If both
    // texts are equal, the WHERE clause matches no row.
    _database.Run("UPDATE players SET document = ?1, ledger = ?2 WHERE id = ?3 AND (document <> ?1 OR ledger <> ?2)",
                  {account.player.Document().Dump(), Json::Serialize(account.ledger), account.id});
}

std::optional<std::string> Accounts::FindByDevice(std::string_view deviceId) {
    // Matched by equality, so a change to the hash would cut every known device off from its
    // player.
    return FirstText(_database.Run("SELECT id FROM players WHERE device_hash = ?", {Secrets::Hash(deviceId)}));
}

std::string Accounts::Create(std::string_view deviceId, const std::string& madeBy) {
    const std::string id = Strings::Replace(Guid::New().ToString(), "-", "");
    const Ledger ledger{.Shipyard = {.Id = Guid::New()}, .MadeBy = madeBy};
    // The UNIQUE device_hash makes a second insert for the same device fail instead of adding
    // another player. The refresh columns stay null until IssueRefreshToken fills them.
    _database.Run(
        "INSERT INTO players (id, device_hash, document, ledger) VALUES (?, ?, ?, ?)",
        {id, Secrets::Hash(deviceId), NewPlayerDocument(_common, id, _clock.UtcNow()).Dump(), Json::Serialize(ledger)});
    return id;
}

std::string Accounts::FindOrCreate(std::string_view deviceId) {
    const auto known = FindByDevice(deviceId);
    return known ? *known : Create(deviceId, {});
}

std::string Accounts::IssueRefreshToken(const std::string& playerId) {
    std::string token = Secrets::Generate();
    // A player has room for one token, so a new one replaces the last. The plain token exists only
    // in the return value, as the table gets its hash.
    _database.Run("UPDATE players SET refresh_hash = ?, refresh_until = ? WHERE id = ?",
                  {Secrets::Hash(token), _clock.UtcNow().AddDays(RefreshTokenDays).ticks, playerId});
    return token;
}

std::optional<std::string> Accounts::FindByRefreshToken(std::string_view token) {
    // Both times are in ticks, and a token whose end equals the present moment has already
    // expired. Looking a token up neither extends it nor uses it up.
    return FirstText(_database.Run("SELECT id FROM players WHERE refresh_hash = ? AND refresh_until > ?",
                                   {Secrets::Hash(token), _clock.UtcNow().ticks}));
}

}  // namespace Server
