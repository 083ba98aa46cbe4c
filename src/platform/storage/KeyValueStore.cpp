/*
 * Mirrors one SQLite table in a map: opening reads every row, the getters look only at the map,
 * and the setters change the database before the map. A write that fails therefore throws with the
 * map still holding the old value. Check turns SQLite results into exceptions, of which
 * DamagedStore alone makes the constructor move the file away and open a new one. Changes made
 * through another connection are not seen after opening.
 */
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include "base/Log.h"
#include "base/Strings.h"

namespace Platform {
namespace {

// How long SQLite keeps retrying while another connection holds a lock, before the call fails.
constexpr int BusyTimeoutMilliseconds = 2000;

// A type of its own, because a locked file or a missing permission must not get a good file set
// aside.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Hands success codes back, so that Step can tell a row from the end.
int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedStore(sqlite3_errmsg(database));
    const int cause = sqlite3_system_errno(database);
    throw std::runtime_error(fmt::format("Cannot use the preferences: {}{}", sqlite3_errmsg(database),
                                         cause ? fmt::format(" ({})", std::strerror(cause)) : ""));
}

/// One statement with its parameters bound. The parameters must outlive it.
class Statement {
public:
    Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {})
        : _database(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(database, sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        // Owned before the binding starts, so a bind that throws still finalizes the statement.
        _statement.reset(prepared);
        int index = 1;
        for (const std::string_view text : parameters) {
            // A null pointer would bind NULL in place of the empty text.
            Check(database,
                  sqlite3_bind_blob64(prepared, index++, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC));
        }
    }

    /// Runs the statement up to its next row; false when there is none.
    bool Step() { return Check(_database, sqlite3_step(_statement.get())) == SQLITE_ROW; }

    std::string Column(int index) const {
        // SQLite returns null for an empty blob. The explicit length keeps zero bytes inside a
        // text.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), index)) : std::string();
    }

private:
    sqlite3* _database;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> _statement{nullptr, sqlite3_finalize};
};

}  // namespace

// sqlite3_close refuses while statements are open; each Statement here is a local that is
// finalized before the database goes.
void KeyValueStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

KeyValueStore::KeyValueStore(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    try {
        Open(file);
    } catch (const DamagedStore& damage) {
        SetAside(file);
        Log::Error("The preferences are unreadable ({}); they were kept as {}", damage.what(), _setAsideFile->string());
        Open(file);
    }
}

void KeyValueStore::Open(const std::filesystem::path& file) {
    try {
        OpenDatabase(file);
    } catch (const DamagedStore&) {
        // DamagedStore is a runtime_error too, so without this clause the next one would turn it
        // into a plain error and the constructor would not recover.
        throw;
    } catch (const std::runtime_error& error) {
        std::error_code ignored;
        const char* folder = std::filesystem::is_directory(file, ignored) ? ", which is a folder" : "";
        throw std::runtime_error(fmt::format("{} in {}{}", error.what(), file.string(), folder));
    }
}

void KeyValueStore::OpenDatabase(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &database);
    // Even a failed open usually yields a handle. It is owned before the check, which reads the
    // message from it and may throw.
    _database.reset(database);
    Check(database, result);
    sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
    // Opening does not read the file, so damage shows here at the earliest.
    Statement(database, "PRAGMA journal_mode = WAL").Step();
    Statement(database, "PRAGMA synchronous = NORMAL").Step();
    Statement(database, "CREATE TABLE IF NOT EXISTS preferences (key BLOB PRIMARY KEY, value BLOB NOT NULL)").Step();

    // Damage can surface halfway through the rows, and a second attempt must not keep what the
    // first one read.
    _values.clear();
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();)
        _values[rows.Column(0)] = rows.Column(1);
}

void KeyValueStore::SetAside(const std::filesystem::path& file) {
    std::string target;
    // With "p.db.damaged-1" already there, "p.db" becomes "p.db.damaged-2", so earlier damaged
    // files are kept.
    for (int number = 1; target.empty() || std::filesystem::exists(target); ++number) {
        target = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // Closing would otherwise fold the log into the damaged file and delete it.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();
    // The log and its index keep their suffixes behind the new name, as in "p.db.damaged-1-wal",
    // so SQLite still finds them beside the database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file.string() + suffix))
            std::filesystem::rename(file.string() + suffix, target + suffix);
    }
    _setAsideFile = target;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Strings::Parse<int>(GetString(key)).value_or(fallback);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    // An unchanged value costs no commit.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    // The statement is gone at the end of this line, while key and value still live, as its
    // unowned bindings require.
    Statement(_database.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value}).Step();
    _values[std::string(key)] = value;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Statement(_database.get(), "DELETE FROM preferences WHERE key = ?", {key}).Step();
    _values.erase(std::string(key));
}

void KeyValueStore::DeleteAll() {
    // A single statement is one transaction, so a failure leaves every row in place.
    Statement(_database.get(), "DELETE FROM preferences").Step();
    _values.clear();
}

}  // namespace Platform
