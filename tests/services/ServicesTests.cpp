/*
 * Each test launches a whole game, sails it to the port and checks what it hands to the outside:
 * analytics events, rewarded videos, mail links, the rating prompt and the port's messages.
 * Analytics are checked by reading back the journal in the test's folder, one JSON object a line
 * with its service, event and parameters. Events go through App::Analytics first, so a reader must
 * call ForceSend before it opens the file. Timed behaviour is driven by Play, PlayUntil and
 * clock.Skip.
 */
#include <gmock/gmock.h>

#include "backend/Backend.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/settings/Settings.h"
#include "game/App.h"
#include "platform/device/Device.h"
#include "services/MailMessageSender.h"
#include "services/ads/AdPlacard.h"
#include "services/ads/RewardedAdsService.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsData.h"
#include "support/Pointer.h"
#include "support/WholeGame.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIRateGame.h"
#include "ui/port/MessageContoller.h"

namespace Quorvane {
namespace {

using testing::HasSubstr;

class OutwardServices : public testing::Test, protected WholeGame {
protected:
    void SetUp() override {
        Launch();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // port.
        ASSERT_TRUE(ReachPort());
    }

    /// The parameters of the latest such event as JSON; empty when there was none.
    std::string LastEvent(std::string_view service, std::string_view name) {
        // Flushed first, so that events still waiting to be sent are in the file too.
        App::Analytics().ForceSend();
        std::string parameters;
        for (const std::string& line : Strings::Split(ReadFile(folder.Path() / "analytics.jsonl"), '\n')) {
            const auto event = Json::Deserialize(line);
            // A line that parses to null is passed over before anything is looked up in it.
            if (!event.IsNull() && event.Find("service").AsString() == service &&
                event.Find("event").AsString() == name) {
                // The loop does not stop at a match: each later one overwrites it, so the last in
                // the journal wins.
                parameters = event.Find("parameters").Dump();
            }
        }
        return parameters;
    }
};

TEST_F(OutwardServices, EachAnalyticsServiceTakesAnEventInItsOwnForm) {
    Analytics& analytics = App::Analytics();
    analytics.Event("map", {{"count", 2}, {"none", {}}});
    analytics.Event("pairs", std::vector<std::string>{"a", "1", "odd"});
    analytics.DebugEvent("step");

    // The same map arrives in two forms: the engine keeps the number and the null, while
    // attribution turns both into strings, 2 into "2" and null into "".
    EXPECT_EQ(LastEvent("engine", "map"), R"({"count":2,"none":null})");
    EXPECT_EQ(LastEvent("attribution", "map"), R"({"count":"2","none":""})");
    // A list is read as name and value in turn, so "a", "1" makes one pair and the "odd" one left
    // over is dropped.
    EXPECT_EQ(LastEvent("metrics", "pairs"), R"({"a":"1"})");
    EXPECT_EQ(LastEvent("attribution", "pairs"), "");
    EXPECT_EQ(LastEvent("metrics", "DEBUG"), R"({"step":null})");
    EXPECT_EQ(LastEvent("engine", "DEBUG"), "");
}

TEST_F(OutwardServices, ProductEventsCarryTheirOwnParametersAndThenThePlayers) {
    using AnalyticsData::SettingType;
    AnalyticsData::ChangeMoney("buy/chest", "buy", Models::MoneyPrice("point", 30), "Bank");
    AnalyticsData::FinishedTutorialStep(12, "port_enter");
    AnalyticsData::SettingsChanged({{SettingType::Language, {"enus"}}}, "Battle");
    EXPECT_THAT(LastEvent("metrics", "ruby_currency"), HasSubstr(R"("value":-30,)"));
    EXPECT_THAT(LastEvent("metrics", "tutorial"), testing::StartsWith(R"({"step":"012_port_enter","level":1,)"));
    // Must be checked before the next call, since LastEvent searches the whole journal and would
    // find that later event.
    EXPECT_EQ(LastEvent("metrics", "settings_change"), "");

    // Two changes make one event: the names are joined by "/", and the start and finish values
    // follow the order of the names, not the order passed here. Camera A to C and SoundVolume 1 to
    // 0.5 give "A/1" and "C/0.5".
    AnalyticsData::SettingsChanged({{SettingType::SoundVolume, {"1", "0.5"}}, {SettingType::Camera, {"A", "C"}}},
                                   "Battle");
    EXPECT_THAT(LastEvent("metrics", "settings_change"),
                HasSubstr(R"("Camera/SoundVolume","start_mode":"A/1","finish_mode":"C/0.5")"));
}

TEST_F(OutwardServices, OnlyTheLatestRequestHearsHowAVideoEnded) {
    std::string heard;
    const auto show = [&](std::string who) {
        // `who` is captured by value because the callback runs after this lambda has returned.
        App::Ads().ShowRewarded([&, who](AdShowResult result) { heard += who + EnumName(result) + " "; });
    };
    show("first ");
    // Takes the place of the first request, whose callback must then stay silent.
    show("second ");
    Play(AdPlacard::Seconds - 0.2);
    EXPECT_EQ(heard, "");
    // Brings the total to 0.2 seconds past the full length, so the video finishes by itself.
    Play(0.4);
    show("");
    Play(0.5);
    Tap(*Boot::Get<AdPlacard>().skip);
    // With the service paused, the next request must fail before another frame is played.
    Boot::Get<RewardedAdsService>().OnApplicationPause(true);
    show("");
    EXPECT_EQ(heard, "second Finished Skipped Failed ");
}

TEST_F(OutwardServices, TheWindowsReturnIsAnActivationAndNoVideoStartsWhileItIsAway) {
    const auto activations = [&] {
        App::Analytics().ForceSend();
        Play(0.1);
        const std::string journal = ReadFile(folder.Path() / "analytics.jsonl");
        return std::ranges::count(Strings::Split(journal, '\n'), true, [](const std::string& line) {
            return Strings::Contains(line, R"("service":"social")") && Strings::Contains(line, "activated_app");
        });
    };
    Device& device = engine->Get<Device>();
    // Launching already counts as an activation, so the later counts are compared with this one.
    const auto atStart = activations();
    EXPECT_GE(atStart, 1);
    EXPECT_TRUE(App::Ads().IsReadyRewarded());

    device.SetMinimized(true);
    EXPECT_FALSE(App::Ads().IsReadyRewarded());
    device.SetFocused(false);
    device.SetMinimized(false);
    // Restored but not yet focused still counts as away: both must hold before a video is ready or
    // an activation is logged.
    EXPECT_FALSE(App::Ads().IsReadyRewarded());
    EXPECT_EQ(activations(), atStart);
    device.SetFocused(true);
    EXPECT_EQ(activations(), atStart + 1);
    EXPECT_TRUE(App::Ads().IsReadyRewarded());

    // Losing the focus alone, without being minimized, is enough for the return to count.
    device.SetFocused(false);
    device.SetFocused(true);
    EXPECT_EQ(activations(), atStart + 2);
}

TEST_F(OutwardServices, ThePlayersWordsCannotChangeWhereAMailGoes) {
    std::string link;
    const Subscription watch = engine->Get<Device>().UrlOpened.Subscribe([&](const std::string& url) { link = url; });
    MailMessageSender::Send("Suggestion", "rum & more&bcc=x@y", "[LobbyScreen]");
    // In a mail link a bare "&" begins another field, so the one before the body must be the only
    // one; those the player typed have to arrive as %26.
    EXPECT_EQ(std::ranges::count(link, '&'), 1);
    EXPECT_THAT(link, HasSubstr("&body=rum%20%26%20more"));
    EXPECT_THAT(link, HasSubstr(App::Backend().Player().Id));
}

TEST_F(OutwardServices, ARatingIsAskedForAtAGoodMomentAndThenOnceADay) {
    const auto isAskedOnArrival = [] {
        // Hidden first, so that Showed tells of this arrival and not of an earlier one.
        App::UI().RateGame->Hide();
        Messenger::Common().RaiseEvent<BayLoaded>();
        return App::UI().RateGame->Showed();
    };
    Settings::Inst().BattlesSinceLvl6.SetInt(5);
    EXPECT_FALSE(isAskedOnArrival());
    // The sixth battle is the first that lets the window appear; five are too few.
    Settings::Inst().BattlesSinceLvl6.Increment();
    EXPECT_TRUE(isAskedOnArrival());
    EXPECT_FALSE(isAskedOnArrival());
    // Half a day and a little is enough to be asked again, so the limit is not a full 24 hours.
    clock.Skip(TimeSpan::FromHours(12.5));
    EXPECT_TRUE(isAskedOnArrival());
    // Two days rule out the daily limit, leaving the stored version as the reason for not asking.
    clock.Skip(TimeSpan::FromDays(2));
    engine->Get<Preferences>().SetString("FiveStars", GameVersion);
    EXPECT_FALSE(isAskedOnArrival());
}

TEST_F(OutwardServices, MessagesWithoutAViewDoNotHoldThePortUp) {
    bool ended = false;
    App::PlayerData().Update("messages", Models::JsonValue::Parse(R"([{"type":"news"},{"type":"news"}])"));
    App::UI().MessageContoller->endCallback = [&] { ended = true; };
    App::UI().MessageContoller->Init();
    // The callback must not come from within Init, but within the short wait that follows.
    EXPECT_FALSE(ended);
    EXPECT_TRUE(PlayUntil([&] { return ended; }, 1));
}

}  // namespace
}  // namespace Quorvane
