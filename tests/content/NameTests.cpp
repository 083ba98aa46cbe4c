/*
 * Checks that names written as literals in the game's sources refer to something that exists, and
 * that a string key stands in the tables once. Spellings lists the ways a name is written,
 * ScanTheCode runs those patterns over the sources row by row, and NamesInTheCode keeps the result
 * for the whole run. The tests in Names pass one kind of name and a lookup into the booted game to
 * ExpectAllKnown. The string table test needs no game and reads the files itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "base/Files.h"
#include "content/Content.h"
#include "platform/audio/AudioEngine.h"
#include "platform/widgets/Sprites.h"
#include "platform/widgets/TextLayout.h"
#include "support/BootedGame.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

/// A name written into the code, and where.
struct Named {
    std::string name;
    std::string where;
};

/// One way of writing a name in the code: the name is the pattern's last group.
struct Spelling {
    std::string_view what;
    std::regex pattern;
};

// The first argument of a kit call, which may itself call something: `Theme::Body(Theme::Row(card), "key")`.
#define FIRST_ARGUMENT R"((?:<[^>]*>)?\((?:[^,()]|\([^()]*(?:\([^()]*\))?[^()]*\))*, *)"

// Most patterns want a comma or a closing bracket after the literal, which keeps out names that
// are still being put together: in `Loc("room_name_" + id)` a plus follows the quote, so nothing
// matches. Rows are searched singly, so a call and its name must stand on the same row to be
// found. Patterns of the same kind add to one list.
const std::vector<Spelling>& Spellings() {
    static const std::vector<Spelling> spellings{
        {"string key", std::regex(R"(\bLoc\("([a-z0-9_]+)\" *[,)}])")},
        {"string key", std::regex(R"(\bSetKey\("([a-z0-9_]+)\" *[,)}])")},
        {"string key", std::regex(R"(\.key = "([a-z0-9_]+)\" *[,)}])")},
        {"string key",
         std::regex(R"(Theme::(?:Banner|Title|Heading|Body|Label|Caption|Button|PrimaryButton|LinkButton|PriceButton|)"
                    R"(Tab|Checkbox|Switch|Choice|Badge))" FIRST_ARGUMENT R"("([a-z0-9_]+)\" *[,)}])")},
        {"string key", std::regex(R"(Theme::MenuButton)" FIRST_ARGUMENT R"("[a-z0-9_]*", *"([a-z0-9_]+)\" *[,)}])")},
        {"string key", std::regex(R"(Theme::StatRow)" FIRST_ARGUMENT R"("([a-z0-9_]+)\" *[,)}])")},
        {"sprite",
         std::regex(R"(Theme::(?:Icon|Picture|Skin|Amount|Purse|RewardTile|IconButton|MenuButton))" FIRST_ARGUMENT
                    R"("([A-Za-z0-9_]+)\" *[,)}])")},
        {"sprite", std::regex(R"(Theme::StatRow)" FIRST_ARGUMENT R"("[a-z0-9_]+", *"([A-Za-z0-9_]+)\" *[,)}])")},
        {"sprite", std::regex(R"(\.Background\("([A-Za-z0-9_]+)\" *[,)}])")},
        {"sprite", std::regex(R"(\bSprite[{(]"([A-Za-z0-9_]+)\" *[,)}])")},
        {"sound event", std::regex(R"(PostEvent\("([A-Za-z0-9_]+)\" *[,)}])")},
        {"sound event", std::regex(R"x("(UI_[A-Za-z]+)")x")},
        {"template", std::regex(R"(ObjectTemplate\{"([A-Za-z0-9_]+)\" *[,)}])")},
        {"template", std::regex(R"(GetTemplates\(\)\.Get\("([A-Za-z0-9_]+)\" *[,)}])")},
        // Those that a placeholder fills are left out: `<color={0}>`.
        {"colour tag", std::regex(R"(<color=([^>{}"]+)>)")},
    };
    return spellings;
}

/// Every name written in the game's sources, by kind. Comments are left out, and so is the sound bank: it names what
/// it makes. A name put together at run time ("room_name_" + id) is not seen here.
std::map<std::string_view, std::vector<Named>> ScanTheCode() {
    // The keys are views of the `what` literals in Spellings, which live as long as the program,
    // so the map can be returned and kept.
    std::map<std::string_view, std::vector<Named>> found;
    const fs::path sources = AssetPath("../src").lexically_normal();
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file() || entry.path().string().find("/content/sounds/") != std::string::npos) continue;
        const std::string text = ReadFile(entry.path());
        int line = 1;
        size_t start = 0;
        while (start < text.size()) {
            // The last row may have no line break: find then gives npos, and min turns that into
            // the end of the text.
            const size_t end = std::min(text.find('\n', start), text.size());
            const std::string row = text.substr(start, end - start);
            // A row is a comment when its first characters after the spaces are two slashes. An
            // empty row has no such character, and the test for npos keeps compare from being
            // called with a position past the end, which would throw.
            const bool comment = row.find_first_not_of(' ') != std::string::npos &&
                                 row.compare(row.find_first_not_of(' '), 2, "//") == 0;
            for (const auto& spelling : Spellings()) {
                if (comment) break;
                for (std::sregex_iterator match(row.begin(), row.end(), spelling.pattern), last; match != last;
                     ++match) {
                    const std::string where = fs::relative(entry.path(), sources).string() + ":" + std::to_string(line);
                    // size() counts the whole match as well as the groups. The patterns have one
                    // capturing group, so size() is 2 and index 1 is the name; a new pattern
                    // should group with (?:...) or keep the name last.
                    found[spelling.what].push_back({(*match)[match->size() - 1].str(), where});
                }
            }
            start = end + 1;
            ++line;
        }
    }
    return found;
}

// The sources are scanned on the first call and the result is kept, so later tests pay nothing.
// Both statics outlive the call, which is why a reference can be returned, even for a kind that
// was not found.
const std::vector<Named>& NamesInTheCode(std::string_view what) {
    static const auto found = ScanTheCode();
    static const std::vector<Named> none;
    const auto names = found.find(what);
    return names == found.end() ? none : names->second;
}

class Names : public testing::Test {
protected:
    void SetUp() override { RegisterContent(engine); }

    /// Fails once for each name that `exists` does not know, saying where the code names it.
    void ExpectAllKnown(std::string_view what, const std::function<bool(const std::string&)>& exists,
                        std::string_view remedy) {
        const auto& names = NamesInTheCode(what);
        // With no names the loop below would check nothing and the test would pass, so an empty
        // list is a failure of its own.
        EXPECT_FALSE(names.empty()) << "The code names no " << what << ": has the way it writes them changed?";
        for (const auto& named : names) {
            EXPECT_TRUE(exists(named.name)) << named.where << " names the " << what << " \"" << named.name
                                            << "\", which does not exist: " << remedy;
        }
    }

    // The engine reference is bound to a member of game, and members are built in the order they
    // are declared, so game must stay above it.
    BootedGame game;
    GameEngine& engine = game.engine;
    Localization& strings = Boot::Localization();
};

TEST_F(Names, EveryStringKeyInTheCodeHasAText) {
    ExpectAllKnown(
        "string key", [&](const std::string& key) { return strings.HasKey(key); },
        "add it to a table in assets/strings");
}

TEST_F(Names, EverySpriteInTheCodeResolves) {
    const auto& sprites = engine.Get<Sprites>();
    ExpectAllKnown(
        "sprite", [&](const std::string& name) { return sprites.Has(name); },
        "draw it under assets/icons, or give an existing one that name in assets/icons/aliases.tsv");
}

TEST_F(Names, EverySoundEventInTheCodeIsInTheBank) {
    const auto& events = engine.Get<AudioEngine>().Bank().events;
    ExpectAllKnown(
        "sound event", [&](const std::string& name) { return events.contains(name); }, "make it in src/content/sounds");
}

TEST_F(Names, EveryTemplateInTheCodeIsRegistered) {
    const auto& templates = engine.GetTemplates();
    ExpectAllKnown(
        "template", [&](const std::string& name) { return templates.Has(name); },
        "register it beside its screen's other templates");
}

// A colour that a text cannot read is drawn as letters: "DIVEV <color=lime>+1".
TEST_F(Names, EveryColourTagInTheCodeIsDrawnAsAColour) {
    // The colour is put into a tag around "+1". If the tag is read as markup, stripping leaves
    // just "+1"; if not, its letters stay in the text and the comparison fails.
    ExpectAllKnown(
        "colour tag", [](const std::string& color) { return StripMarkup("<color=" + color + ">+1</color>") == "+1"; },
        "give it a colour in src/platform/widgets/TextMarkup.cpp, or write it as #rrggbb");
}

// Tables are merged, so a key in two of them shows whichever text was read last.
TEST(StringTables, GiveEachKeyInOneTableOnly) {
    std::map<std::string, std::string> tableOf;
    for (const auto& entry : fs::directory_iterator(AssetPath("strings"))) {
        if (entry.path().extension() != ".tsv") continue;
        std::istringstream lines(ReadFile(entry.path()));
        std::string line;
        std::getline(lines, line);  // The languages.
        while (std::getline(lines, line)) {
            // For a row without a tab, find gives npos and the whole row is taken as the key.
            const std::string key = line.substr(0, line.find('\t'));
            if (key.empty() || key.starts_with("#")) continue;
            const std::string table = entry.path().filename().string();
            // emplace leaves an existing entry alone, so `first` still holds the table that had
            // the key before. A key written twice in one file fails too, and the message then
            // names that file twice.
            const auto [first, added] = tableOf.emplace(key, table);
            EXPECT_TRUE(added) << "\"" << key << "\" is in " << first->second << " and in " << table;
        }
    }
    // Guards against passing because no table or no key was read.
    EXPECT_FALSE(tableOf.empty());
}
}  // namespace
}  // namespace Quorvane
