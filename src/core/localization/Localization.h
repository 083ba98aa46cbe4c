#pragma once

#include <map>

#include "base/Format.h"
#include "core/components/BaseObj.h"
#include "core/localization/LocLang.h"

namespace Quorvane {

/// Every text that the player reads, by key.
///
/// A table is tab-separated. Its first line names the key column and then the languages ("key\ten-US"), the first of
/// which is the default. Lines that start with "#" or "::" are comments, and "\n" in a text is a line break.
class Localization final : public BaseObj {
public:
    static constexpr std::string_view PlayerPrefsKey = "localization_language";

    /// The language has changed.
    Event<> OnChanged;

    /// Replaces the texts, and chooses the player's language, else the device's, else the default.
    /// Throws for an unknown language, a key given twice or a line with too many cells.
    void Load(std::string_view data);
    /// The same for all the tables in a folder of `assets/`. Of a key that two of them give, the first holds.
    void LoadFolder(std::string_view folder);

    /// Falls back to the default language; a key that neither has gives an empty text and a warning.
    const std::string& Get(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    LocLang Language() const { return _language; }
    LocLang DefLang() const { return _defLang; }
    bool HasLanguage(LocLang language) const { return _langs.contains(language); }
    /// Remembers the choice. Throws for a language that the table lacks.
    void SetLanguage(LocLang language);

private:
    using Cues = std::map<std::string, std::string, std::less<>>;
    using Languages = std::map<LocLang, Cues>;

    struct Table {
        LocLang defLang = LocLang::unknown;
        Languages langs;
    };

    static Table Parse(std::string_view data);
    void Use(Table table);
    const std::string* Find(LocLang language, std::string_view key) const;

    LocLang _language{};
    LocLang _defLang{};
    Languages _langs;
};

/// The text of a key in the game's table.
const std::string& Loc(std::string_view key);

/// The same with its `{0}` places filled: `Loc("level_number", 4)`.
template <class First, class... Rest>
std::string Loc(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Loc(key), first, rest...);
}

}  // namespace Quorvane
