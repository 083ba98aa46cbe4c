/*
 * Reads tab-separated string tables and answers keys in the current language, falling back to the
 * default one. Loading parses the text into one table per language, and Use then installs the
 * tables and picks a language: the stored preference, else the device's, else the default.
 * SetLanguage stores the choice and tells the listeners, who read their texts again through Get.
 */
#include "core/localization/Localization.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

namespace Quorvane {
namespace {

// The first cell heads the key column and is skipped. A header with the cells "key", "en-us" and
// "fr" gives enus and fr, since the dashes are dropped to match the enum names.
std::vector<LocLang> ParseHeader(const std::string& header) {
    const auto cells = Strings::Split(header, '\t');
    std::vector<LocLang> columns;
    for (size_t cell = 1; cell < cells.size(); ++cell) {
        const auto language = ParseEnum<LocLang>(Strings::Replace(cells[cell], "-", ""));
        if (!language) {
            throw std::invalid_argument(
                Format("Unknown Language Name \"{0}\" In Localization Data: \"{1}\"", cells[cell], header));
        }
        if (std::ranges::count(columns, *language) > 0) {
            throw std::invalid_argument(Format("Localization Language \"{0}\" Is Given Twice", *language));
        }
        columns.push_back(*language);
    }
    if (columns.empty()) throw std::invalid_argument("Localization Data Names No Language");
    return columns;
}

LocLang LanguageOfDevice(DeviceLanguage language) {
    // Apart from Chinese the numbers are taken over as they are, so the result may be a language
    // the tables lack; Use checks for that.
    return language == DeviceLanguage::Chinese ? LocLang::zhs : static_cast<LocLang>(language);
}

}  // namespace

Localization::Table Localization::Parse(std::string_view data) {
    const auto lines = Strings::Split(Strings::Replace(data, "\r\n", "\n"), '\n');
    const auto columns = ParseHeader(lines.at(0));
    // The first language column is the default.
    Table table{.defLang = columns.front()};
    // A language named in the header gets its table even when no row fills it.
    for (const LocLang language : columns) table.langs.try_emplace(language);

    for (const std::string& line : std::span(lines).subspan(1)) {
        if (line.empty() || line.starts_with('\t') || line.starts_with('#') || line.starts_with("::")) continue;
        const auto cells = Strings::Split(line, '\t');
        const std::string& key = cells.front();
        // With two languages a row may have three cells at most. A shorter row is accepted: the
        // languages left out lack the key, and Get falls back for them.
        if (cells.size() > columns.size() + 1)
            throw std::invalid_argument(Format("Localization Key \"{0}\" Has Too Many Cells", key));

        for (size_t cell = 1; cell < cells.size(); ++cell) {
            // Cell 0 is the key, so cell 1 belongs to column 0. An empty cell is stored as an
            // empty text, which counts as found and does not fall back. A written backslash and n
            // become a line break.
            if (!table.langs[columns[cell - 1]].emplace(key, Strings::Replace(cells[cell], "\\n", "\n")).second) {
                throw std::invalid_argument(Format("Localization Key \"{0}\" Is Given Twice", key));
            }
        }
    }
    return table;
}

void Localization::Load(std::string_view data) {
    Use(Parse(data));
}

void Localization::LoadFolder(std::string_view folder) {
    Table merged;
    for (const TextAsset& file : Bootstrapper::ResourcesManager().LoadAll<TextAsset>(folder)) {
        Table table = Parse(file.text);
        // The first file decides the default language for the whole folder.
        if (merged.langs.empty()) merged.defLang = table.defLang;
        for (auto& [language, cues] : table.langs) {
            // merge moves only the keys that the target lacks. What remains in `cues` are the
            // duplicates, so the text loaded first wins and the others are only logged.
            merged.langs[language].merge(cues);
            for (const auto& [key, text] : cues) Log::Warning("Localization Key \"{}\" Is In Two Tables", key);
        }
    }
    Use(std::move(merged));
}

void Localization::Use(Table table) {
    _langs = std::move(table.langs);
    _defLang = table.defLang;

    // -1 is LocLang::unknown, so a missing preference leads to the device's language.
    auto chosen = static_cast<LocLang>(GetEngine().Get<Preferences>().GetInt(PlayerPrefsKey, -1));
    if (chosen == LocLang::unknown) chosen = LanguageOfDevice(GetEngine().Get<Device>().Language());
    SetLanguage(HasLanguage(chosen) ? chosen : _defLang);
}

void Localization::SetLanguage(LocLang language) {
    if (language == _language) return;
    if (!HasLanguage(language)) throw std::out_of_range(Format("Localization Language Not Found \"{0}\"", language));

    // Set before the event is raised, so that handlers calling Get already receive the new
    // language.
    _language = language;
    GetEngine().Get<Preferences>().SetInt(PlayerPrefsKey, static_cast<int>(language));
    Log::Info("Language \"{}\"", EnumName(language));
    OnChanged.Raise();
}

// Null means that the key is missing, which differs from a pointer to an empty text.
const std::string* Localization::Find(LocLang language, std::string_view key) const {
    const auto cues = _langs.find(language);
    if (cues == _langs.end()) return nullptr;
    const auto cue = cues->second.find(key);
    return cue == cues->second.end() ? nullptr : &cue->second;
}

bool Localization::HasKey(std::string_view key) const {
    return Find(_language, key) || Find(_defLang, key);
}

// The reference points into the loaded tables, which Use replaces, so copy the text to keep it
// across a load. A missing key gives an empty string.
const std::string& Localization::Get(std::string_view key) const {
    static const std::string none;
    // Before anything is loaded, lookups stay empty without a warning for each key.
    if (_langs.empty()) return none;
    if (const std::string* text = Find(_language, key)) return *text;
    if (const std::string* text = Find(_defLang, key)) {
        Log::Warning("Localization Replaced With Default Language \"{}\"", key);
        return *text;
    }
    Log::Warning("Localization Not Found Key \"{}\"", key);
    return none;
}

const std::string& Loc(std::string_view key) {
    return Boot::Localization().Get(key);
}

}  // namespace Quorvane
