/*
 * Runs the data loader against a scripted download function, and builds feature group choices from
 * stored preference text. Each synchronisation returns the names downloaded and how the run ended
 * as one short string. What a run leaves in Settings is where the next one starts, so the calls
 * within a test depend on their order.
 */
#include <gtest/gtest.h>

#include "backend/PlayerFeatureGroups.h"
#include "backend/data/DataLoader.h"
#include "core/settings/Settings.h"
#include "model/json/Json.h"
#include "model/state/Player.h"
#include "platform/scene/Workers.h"
#include "platform/storage/Preferences.h"
#include "support/BootedGame.h"

namespace Quorvane {
namespace {

class StaticData : public testing::Test, protected BootedGame {
protected:
    /// Answers what was downloaded, and then "." for a complete run or "!" for each failure.
    std::string Synchronise(const std::map<std::string, int>& versions) {
        auto collections = Models::JsonValue::Array();
        for (const auto& [name, version] : versions)
            collections.Add(Models::JsonValue().Set("name", name).Set("version", version));
        return SynchroniseWith(Models::JsonValue().Set("collections", collections).Dump());
    }

    std::string SynchroniseWith(const std::string& versionText) {
        std::string downloads, outcome;
        const auto get = [&](const std::string& url, TextCallback onSuccess, TextCallback onFailure) {
            const std::string name = url.substr(url.rfind('/') + 1);
            if (name == "collections") return onSuccess(versionText);
            // Noted before the outcome is known, so a failed download shows too: with b
            // unreachable a run can read "b!".
            downloads += name;
            name == unreachable ? onFailure("0 down") : onSuccess("data");
        };
        const auto read = [](const std::string&, const std::string& text) {
            if (text != "data") throw std::runtime_error("unreadable");
        };
        const DataLoader::Handlers handlers{
            .onLoad = read, .onEnd = [&] { outcome += '.'; }, .onError = [&](auto&) { outcome += '!'; }};
        std::make_shared<DataLoader>(get, "/", Settings::Inst(), handlers)->UpdateAll();
        // The callbacks refer to this function's local strings, so the work must be finished and
        // delivered before it returns.
        engine.Get<Workers>().WaitForAll();
        Play(0.05);
        return downloads + outcome;
    }

    std::string unreachable;
};

TEST_F(StaticData, OnlyWhatChangedOrBrokeIsDownloaded) {
    EXPECT_EQ(Synchronise({{"a", 5}, {"b", 1}, {"c", 1}}), "abc.");
    EXPECT_EQ(Synchronise({{"a", 5}, {"b", 1}, {"c", 1}}), ".");
    Settings::Inst().Set("b", "damaged");
    // a is fetched because its version differs, though it fell from 5 to 4; b is still at 1, but
    // its stored text no longer passes the reader. c has left the list, and its text goes too.
    EXPECT_EQ(Synchronise({{"a", 4}, {"b", 1}}), "ab.");
    EXPECT_EQ(Settings::Inst().Get("c"), "");
    Settings::Inst().Set(DataLoader::VersionKey, "{}");
    EXPECT_EQ(Synchronise({{"a", 4}, {"b", 1}}), "ab.");
}

TEST_F(StaticData, AFailedRunNeverEndsAndTheNextOneMakesUpForIt) {
    EXPECT_EQ(Synchronise({{"a", 1}, {"b", 1}}), "ab.");
    unreachable = "b";
    EXPECT_EQ(Synchronise({{"a", 1}, {"b", 2}}), "b!");
    unreachable.clear();
    // The failed version 2 of b must not count as held, so this run fetches b again and leaves a
    // alone.
    EXPECT_EQ(Synchronise({{"a", 1}, {"b", 2}}), "b.");
    for (const char* notAList : {"", "<html>", "{}", R"({"collections":7})"}) EXPECT_EQ(SynchroniseWith(notAList), "!");
}

TEST_F(StaticData, AFeatureGroupIsKeptInheritedOrFollowsTheDailyTrack) {
    const auto features = Json::Deserialize<std::vector<Models::FeatureGroups>>(R"([
        {"type": 1, "groups": [{"group": "week", "setting": {"type": "daily_award_feature_setting", "dailyId": 0}},
                               {"group": "month", "setting": {"type": "daily_award_feature_setting", "dailyId": 1}}]},
        {"type": 2, "groups": [{"group": "a"}, {"group": "b"}, {"group": "c", "backupForGroups": ["old"]}, {"group": "d"}]}])");
    Models::State::Player player;
    player.Awards.Daily.DailyId = 1;
    // Type 2 keeps b, or inherits c from old through backupForGroups; type 3 is not among the
    // features and is dropped. Type 1 follows DailyId 1, so month is added when nothing is stored
    // and replaces a stored week.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"type":2,"group":"b"},{"type":3,"group":"gone"}])", "ShipUpgrade:b/DailyAward:month/"},
        {R"([{"type":1,"group":"week"},{"type":2,"group":"old"}])", "DailyAward:month/ShipUpgrade:c/"},
    };
    for (const auto& [stored, assigned] : cases) {
        engine.Get<Preferences>().SetString(PlayerFeatureGroups::FEATURE_GROUPS_PREF_NAME, stored);
        EXPECT_EQ(PlayerFeatureGroups(features, player).GetAnalyticData(), assigned);
    }

    // Unreadable preferences leave type 2 to be chosen afresh, and a second object built from them
    // must report the same choice.
    engine.Get<Preferences>().SetString(PlayerFeatureGroups::FEATURE_GROUPS_PREF_NAME, "damaged");
    const PlayerFeatureGroups drawn(features, player);
    EXPECT_EQ(drawn.GetSetting<Models::DailyAwardFeatureSetting>(Models::FeatureType::DailyAward)->DailyId, 1);
    EXPECT_FALSE(drawn.GetSetting(Models::FeatureType::LuxWater));
    EXPECT_EQ(PlayerFeatureGroups(features, player).GetAnalyticData(), drawn.GetAnalyticData());
}

}  // namespace
}  // namespace Quorvane
