/*
 * Runs SQL on one SQLite connection, with each statement prepared on first use and kept for reuse.
 * Run binds, steps and copies the rows out as text, Transaction wraps such calls between BEGIN and
 * COMMIT, and Fail turns the connection's latest error into an exception.
 */
#include "server/rest/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "base/Log.h"

namespace Server {

void Database::Close::operator()(sqlite3* connection) const {
    // This refuses to close while statements remain. They are finalized first because _statements
    // is declared after _connection.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) : _file(file) {
    // SQLite takes an empty file for a new store. An operator who kept players there must hear of it before they do.
    if (std::error_code error; std::filesystem::file_size(file, error) == 0 && !error) {
        Log::Error(
            "THE PLAYERS STORE {} IS AN EMPTY FILE: the backend starts with no players. If it held any, stop "
            "the server now and put back a copy of it.",
            file.string());
    }
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Owned before the status is checked: a failed open usually still yields a handle, which Fail
    // reads and which must be closed.
    _connection.reset(connection);
    if (status != SQLITE_OK) Fail();

    // The lock that the first write takes is kept, which is what turns a second server away.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    // BEGIN IMMEDIATE takes the write lock even with no work, so a file in use shows here and not
    // at the first save.
    Transaction([] {});
}

void Database::Fail() const {
    if (sqlite3_errcode(_connection.get()) == SQLITE_BUSY) {
        throw FileInUse(fmt::format("Another game or server is using {}", _file.parent_path().string()));
    }
    throw std::runtime_error(fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection.get())));
}

sqlite3_stmt* Database::Prepare(const char* sql) {
    // The key only views the caller's text, so that text must outlive this object.
    auto& statement = _statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
        statement.reset(prepared);
    }
    return statement.get();
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    // Resets the statement on every way out, a throw included, so the next call can bind it again.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> running(Prepare(sql), sqlite3_reset);
    sqlite3_stmt* statement = running.get();

    int place = 0;
    for (const auto& parameter : parameters) {
        const auto* text = std::get_if<std::string_view>(&parameter);
        // An empty view may hold a null pointer, which SQLite would bind as NULL.
        const int status = text ? sqlite3_bind_text64(statement, ++place, text->empty() ? "" : text->data(),
                                                      text->size(), SQLITE_STATIC, SQLITE_UTF8)
                                : sqlite3_bind_int64(statement, ++place, std::get<int64_t>(parameter));
        if (status != SQLITE_OK) Fail();
    }

    std::vector<Row> rows;
    for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (status != SQLITE_ROW) Fail();
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // Reading the text first makes the byte count that of the text: an integer 42 gives
            // "42" and 2. NULL becomes an empty string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
        }
    }
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Not through Run, whose own failure would replace the error being rethrown.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Server
