/*
 * Checks saved settings, the cache kept beside them and the translated texts against the booted
 * engine's preference store. The tests write raw values to the store or load a small table, then
 * compare what the settings, the language choice or a bound label make of it.
 */
#include <gtest/gtest.h>

#include "core/localization/LocText.h"
#include "core/settings/Settings.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Text.h"
#include "support/BootedGame.h"

namespace Quorvane {
namespace {

// Each row tries one rule: a comment row is skipped, a doubled space is kept, and a written
// backslash-n becomes a line break. "english" has no Russian cell, while "blank" has one that is
// empty.
constexpr std::string_view Table =
    "key\ten-US\tru-RU\n"
    "# comment\tx\n"
    "hail\tahoy  {0}\\nMATE\tэй\n"
    "english\tonly\n"
    "blank\tfilled\t\n";

class LocalState : public testing::Test, protected BootedGame {
protected:
    Preferences& store = engine.Get<Preferences>();
    Localization& strings = Boot::Localization();
};

TEST_F(LocalState, ASettingReadsWhatItCanAndWritesAtOnce) {
    store.SetString("enemy_sectors", "true");
    store.SetString("battles_started", "many");
    Settings& settings = Settings::Inst();
    // Neither stored text can be read as its kind: "true" gives false, and "many" counts as 0, so
    // the increment below stores "1".
    EXPECT_FALSE(settings.EnemySectors.Bool());
    EXPECT_EQ(settings.Sensitivity.Float(), 0.5f);
    // Reading the default of 0.5 doesn't store it; the key is still lacking.
    EXPECT_TRUE(settings.Lack("sensitivity"));
    EXPECT_EQ(store.GetString("last_mail_sent"), "0");

    settings.BattlesStarted.Increment();
    settings.LastMailSentDateTime.SetDateTime(clock.UtcNow());
    EXPECT_EQ(store.GetString("battles_started"), "1");
    EXPECT_EQ(SettingVar("last_mail_sent", DateTime{}).DateTimeUTC(), clock.UtcNow());
}

TEST_F(LocalState, TheCacheKeepsToItsPrefixAndResetClearsIt) {
    Settings& settings = Settings::Inst();
    store.SetString("ships", "mine");
    // Cache keys get the prefix "common_cache_", so this entry and the raw "ships" above are
    // separate, and deleting one leaves the other.
    settings.Set("ships", "[]");
    settings.Set("maps", "[]");
    settings.Delete("ships");
    EXPECT_EQ(settings.Get("ships"), "");
    EXPECT_EQ(store.GetString("ships"), "mine");
    EXPECT_EQ(store.GetString("common_cache_maps"), "[]");

    settings.Reset();
    EXPECT_EQ(settings.Get("maps"), "");
    EXPECT_EQ(store.GetString("sound_volume"), "1.0");
}

TEST_F(LocalState, TheLanguageIsThePlayersThenTheDevicesThenTheDefault) {
    // The last two rows fall to the default: the table has no column for a Chinese device, and a
    // stored language without a column gives English even when the device's Russian is available.
    const struct {
        LocLang stored;
        DeviceLanguage device;
        LocLang chosen;
    } cases[] = {
        {LocLang::unknown, DeviceLanguage::Russian, LocLang::ruru},
        {LocLang::enus, DeviceLanguage::Russian, LocLang::enus},
        {LocLang::ruru, DeviceLanguage::English, LocLang::ruru},
        {LocLang::unknown, DeviceLanguage::Chinese, LocLang::enus},
        {LocLang::ptbr, DeviceLanguage::Russian, LocLang::enus},
    };
    for (const auto& test : cases) {
        // Both sources are set before the load, as that is when the language is chosen.
        store.SetInt(Localization::PlayerPrefsKey, static_cast<int>(test.stored));
        engine.Get<Device>().facts.language = test.device;
        strings.Load(Table);
        EXPECT_EQ(strings.Language(), test.chosen) << EnumName(test.stored);
    }
}

TEST_F(LocalState, OnlyAMissingTextFallsBackAndBrokenTablesAreRefused) {
    strings.Load(Table);
    strings.SetLanguage(LocLang::ruru);
    EXPECT_EQ(Loc("english"), "only");
    // An empty cell counts as a translation, so it doesn't fall back to English.
    EXPECT_EQ(Loc("blank"), "");
    EXPECT_FALSE(strings.HasKey("# comment"));
    EXPECT_ANY_THROW(strings.SetLanguage(LocLang::fr));
    // In turn: an unknown language, one language in two spellings, a repeated key, and a row with
    // more cells than the header.
    for (const char* broken : {"key\tklingon", "key\ten-US\tenus", "key\ten-US\na\t1\na\t2", "key\ten-US\na\t1\t2"}) {
        EXPECT_ANY_THROW(strings.Load(broken)) << broken;
    }
}

TEST_F(LocalState, ABoundTextFollowsItsTagsAndTheLanguage) {
    strings.Load(Table);
    strings.SetLanguage(LocLang::enus);
    // The node's name serves as the text's key.
    Node& label = Boot::Canvas().AddChild("hail");
    const Text& text = label.Add<Text>();
    auto& binding = label.Add<LocTextToUpper>();
    EXPECT_EQ(text.GetText(), "AHOY  {0}\nMATE");
    binding.forceLower = true;
    binding.SetTags({"oLD"});
    // Lowering keeps a capital at the start and after a space, so the tag "oLD" becomes "Old", but
    // after the line break "MATE" becomes "mate".
    EXPECT_EQ(text.GetText(), "Ahoy  Old\nmate");
    // The label redraws itself on the change; the Russian text has no placeholder, so the tag goes
    // unused.
    strings.SetLanguage(LocLang::ruru);
    EXPECT_EQ(text.GetText(), "Эй");
}

}  // namespace
}  // namespace Quorvane
