#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

/// Another process holds the file: a second copy of the game, or a server, on the same data folder.
struct FileInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SQLite file, held by this process alone. A commit is on the disk before it returns. Failures throw.
/// For one thread at a time.
class Database {
public:
    using Parameter = std::variant<int64_t, std::string_view>;

    /// One row of a result, each column as text.
    struct Row : std::vector<std::string> {
        int64_t Integer(size_t column) const { return std::stoll(at(column)); }
    };

    explicit Database(const std::filesystem::path& file);

    /// `sql` is a literal with a `?` for each parameter, prepared once.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// Keeps what `work` wrote only if it returns.
    void Transaction(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(const char* sql);
    [[noreturn]] void Fail() const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Close> _connection;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Close>> _statements;
};

}  // namespace Server
