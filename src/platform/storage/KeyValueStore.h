#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Platform {

/// Texts and integers by key, in one SQLite file. Each write is committed before it returns, so killing the process at
/// any moment leaves the old value or the new one. Reads come from memory and are cheap enough for every frame.
class KeyValueStore {
public:
    /// Opens or creates the file; an empty path keeps the values in memory only. A damaged file is renamed and
    /// reported, and the store starts empty. Throws when the file cannot be used for any other reason.
    explicit KeyValueStore(const std::filesystem::path& file = {});

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The fallback when the key is absent or its text is not an integer.
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Where a damaged file was moved when the store was opened.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return _setAsideFile; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open(const std::filesystem::path& file);
    void OpenDatabase(const std::filesystem::path& file);
    void SetAside(const std::filesystem::path& file);

    std::unique_ptr<sqlite3, Closer> _database;
    std::map<std::string, std::string, std::less<>> _values;
    std::optional<std::filesystem::path> _setAsideFile;
};

}  // namespace Platform
