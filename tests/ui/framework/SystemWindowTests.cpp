/*
 * Drives the system windows through taps, typing, the back key and a movable clock, then checks
 * the visible texts, the callbacks that ran and the links handed to the device. The fixture holds
 * the shared dialog and a list of notes, so a test can compare the order in which callbacks fired.
 * The feedback and rating windows are created by their tests and put into their UIRoot slot before
 * the root is asked to open them. The layout test at the end does without the fixture and starts a
 * new game per screen shape.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/settings/Settings.h"
#include "game/App.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/Analytics.h"
#include "support/FrameworkUI.h"
#include "ui/framework/rewards/RewardViews.h"
#include "ui/framework/windows/UIDeveloperTools.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/framework/windows/UIFeedback.h"
#include "ui/framework/windows/UIMaintenanceWindow.h"
#include "ui/framework/windows/UIRateGame.h"
#include "ui/framework/windows/UIRateStars.h"

using namespace Quorvane;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Base classes are constructed before members, so App::UI() is asked for after FrameworkUI is up.
// `dialog` is read through `ui` and has to stay declared below it.
struct SystemWindows : testing::Test, FrameworkUI {
    UIRoot& ui = App::UI();
    UIDialogWindow& dialog = *ui.DialogWindow;
    std::vector<std::string> heard;

    /// Notes too whether the dialog was still shown.
    std::function<void()> Note(std::string what) {
        // Showed() is read when the callback runs, not when the note is made. "yes after"
        // therefore means that the dialog had already hidden itself, "no before" that it was still
        // up.
        return [this, what] { heard.push_back(what + (dialog.Showed() ? " before" : " after")); };
    }
    // A drag that ends where it began counts as a tap, here at a fixed point near the screen's
    // corner instead of on a widget.
    void TapOutside() { Drag(engine, {5, 5}, {5, 5}); }
};

TEST_F(SystemWindows, EachWayOutOfAQuestionRunsItsOwnCallback) {
    const std::function<void()> waysOut[] = {[&] { Tap(*dialog.yesBtn); }, [&] { Tap(*dialog.closeBtn); },
                                             [&] { TapOutside(); }, [&] { PressBack(); }};
    for (const auto& leave : waysOut) {
        dialog.ShowQuestion("Strike the colours?", Note("yes"), Note("no"));
        EXPECT_THAT(Texts(), ElementsAre("Strike the colours?", "No", "Yes"));
        leave();
        EXPECT_FALSE(dialog.Showed());
    }
    // One entry per way out, in the order of `waysOut`. The back key differs: its callback runs
    // while the dialog is still shown.
    EXPECT_THAT(heard, ElementsAre("yes after", "no after", "no after", "no before"));
}

// Whoever opened a dialog with a close callback waits for it: each way out must answer, and only once.
TEST_F(SystemWindows, EveryWayOutOfADialogRunsItsCloseCallbackOnce) {
    MoneyRewardView gold;
    gold.Kind = "gold";
    gold.Value = 25;
    // `open` takes the close callback as its argument, so the loop can treat three different calls
    // alike. The question gets an empty yes callback, because just its cancel side is counted.
    const struct {
        const char* kind;
        std::function<void(std::function<void()>)> open;
        bool backgroundCloses;
    } kinds[] = {
        {"reward", [&](auto closed) { dialog.ShowRewardMessage("Prize", {&gold}, closed); }, true},
        {"question", [&](auto closed) { dialog.ShowQuestion("Sail?", [] {}, closed); }, true},
        {"message", [&](auto closed) { dialog.ShowMessageWithButton("Read", closed); }, false},
    };
    const struct {
        const char* way;
        std::function<void()> leave;
    } waysOut[] = {{"close button", [&] { Tap(*dialog.closeBtn); }},
                   {"background", [&] { TapOutside(); }},
                   {"back key", [&] { PressBack(); }}};
    for (const auto& [kind, open, backgroundCloses] : kinds) {
        for (const auto& [way, leave] : waysOut) {
            int calls = 0;
            open([&] { ++calls; });
            leave();
            // Comparing through string_view compares the characters, where two `const char*` would
            // compare addresses. Of the nine pairs, "message" with "background" alone gives false:
            // no call, and the dialog stays.
            const bool closes = backgroundCloses || std::string_view(way) != "background";
            EXPECT_EQ(calls, closes ? 1 : 0) << kind << ", " << way;
            EXPECT_EQ(dialog.Showed(), !closes) << kind << ", " << way;
            // Nothing that comes after the answer calls again.
            Tap(*dialog.closeBtn);
            TapOutside();
            // Where the dialog had closed, these taps find nothing to answer and the count stays
            // at 1. The message that ignored the background is still open, so the close button
            // gives its first answer and the count goes from 0 to 1.
            EXPECT_EQ(calls, 1) << kind << ", " << way;
            EXPECT_FALSE(dialog.Showed());
        }
    }
}

TEST_F(SystemWindows, ASecondRequestReplacesTheFirstCompletely) {
    dialog.ShowQuestion("First?", Note("first"), Note("first cancel"));
    // Opened over the unanswered first question, whose two callbacks must be dropped: neither of
    // them may show up in `heard`.
    dialog.ShowQuestion("Second?", Note("second"));
    Tap(*dialog.yesBtn);
    EXPECT_THAT(heard, ElementsAre("second after"));

    dialog.ShowMessageWithButton("Read this", [&] { dialog.ShowMessage("And this"); });
    TapOutside();
    EXPECT_THAT(Texts(), ElementsAre("Read this", "OK"));
    // The callback shows a new message in the very dialog that is closing, so the closing must not
    // hide or wipe what the callback put there.
    PressBack();
    EXPECT_THAT(Texts(), ElementsAre("And this", "OK"));
}

TEST_F(SystemWindows, ARewardMessageListsItsOwnRewardsOnly) {
    MoneyRewardView gold;
    gold.Kind = "gold";
    gold.Value = 25;
    // The same view is passed twice and must give two entries; duplicates are not merged.
    dialog.ShowRewardMessage("Twice", {&gold, &gold});
    EXPECT_THAT(Texts(), ElementsAre("Twice", "25", "25", "OK"));
    dialog.ShowRewardMessage("Once", {&gold});
    EXPECT_THAT(Texts(), ElementsAre("Once", "25", "OK"));
}

TEST_F(SystemWindows, FeedbackNeedsASubjectTenCharactersAndFiveMinutesBetweenMails) {
    std::vector<std::string> links;
    const auto watching =
        engine.Get<Device>().UrlOpened.Subscribe([&](const std::string& url) { links.push_back(url); });
    // OpenFeedbackWindow works on the window in this slot, so it is filled first.
    UIFeedback& form = *(ui.FeedbackWindow = Boot::Create<UIFeedback>(ui.TopContent));
    ui.OpenFeedbackWindow("[LobbyScreen]");
    Tap(*form.subjectToggles.back());
    Tap(*form.inputField);
    // Nine characters with a subject already chosen: the length is the one condition left unmet,
    // and the next character meets it.
    Type("123456789");
    EXPECT_FALSE(form.submitButton->IsInteractable());
    Type("0");
    Tap(*form.submitButton);
    EXPECT_THAT(links, ElementsAre(testing::ContainsRegex("Suggestion.*LobbyScreen.*1234567890")));

    // Two of the five minutes have passed since the mail, which leaves 03:00 on the countdown that
    // replaces the button.
    clock.Skip(TimeSpan::FromMinutes(2));
    ui.OpenFeedbackWindow("[LobbyScreen]");
    EXPECT_THAT(Texts(), Contains("03:00"));
    EXPECT_FALSE(form.submitButton->GetNode().IsActive());
    clock.Skip(TimeSpan::FromMinutes(3));
    // Moving the clock runs no frames. A little over a second of play lets a countdown that
    // refreshes once a second notice the new time.
    Play(1.1);
    EXPECT_TRUE(form.submitButton->GetNode().IsActive());
    // The wait is over, but the reopened form has not been filled in again, so the button is back
    // without being usable.
    EXPECT_FALSE(form.submitButton->IsInteractable());
}

TEST_F(SystemWindows, TheRatePromptStaysUntilAnsweredAndFewerStarsLeadToTheRating) {
    App::Make<Analytics>();
    ui.RateGame = Boot::Create<UIRateGame>(ui.TopContent);
    ui.RateStars = Boot::Create<UIRateStars>(ui.TopContent);
    ui.ShowRateGame();
    // The prompt has to ignore the back key, or the tap on its button below would find nothing.
    PressBack();
    Tap(*ui.RateGame->stars14);
    const auto stars = ui.RateStars->stars->FindAllInChildren<UIRateStarItem>();
    Tap(*stars.at(2));
    // A later tap may lower the rating: index 2 lights three stars, then index 1 leaves two.
    Tap(*stars.at(1));
    EXPECT_EQ(std::ranges::count_if(stars, [](auto* star) { return star->on->IsActiveInTree(); }), 2);
    Tap(*ui.RateStars->send);

    std::vector<std::string> opened;
    // Subscribed after the low rating was sent, so `opened` holds just what the five-star answer
    // opens.
    const Subscription opening =
        engine.Get<Device>().UrlOpened.Subscribe([&](const std::string& url) { opened.push_back(url); });
    ui.ShowRateGame();
    Tap(*ui.RateGame->stars5);
    EXPECT_EQ(engine.Get<Preferences>().GetString("FiveStars"), App::Version().ToString());
    // The prompt is answered and gone, and the store page is opened.
    EXPECT_FALSE(ui.RateGame->GetNode().IsActiveInTree());
    EXPECT_THAT(opened, ElementsAre(CoreServices::StorePage()));
    EXPECT_FALSE(dialog.Showed());
}

TEST_F(SystemWindows, MaintenanceShowsMinutesAndSecondsAndStopsAtZero) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the text carries the minutes and seconds
    // without the hour.
    Boot::Create<UIMaintenanceWindow>(ui.TopContent).Show(clock.UtcNow().AddSeconds(3725));
    EXPECT_THAT(Texts(), Contains("02:05"));
    // This goes 75 seconds past the end, where the countdown must stand at zero instead of turning
    // negative.
    clock.Skip(TimeSpan::FromSeconds(3800));
    Play(1.1);
    EXPECT_THAT(Texts(), Contains("00:00"));
}

TEST_F(SystemWindows, OnlyAnErrorOpensTheLog) {
    auto& log = engine.Instantiate("UILog", &Boot::Canvas()).Require<UILog>();
    log.Init();
    Log::Warning("a leak");
    Play(0.02);
    EXPECT_THAT(Texts(), IsEmpty());
    Log::Error("a hole");
    Play(0.02);
    // The warning was kept while the log was closed, and appears above the error that opened it.
    EXPECT_THAT(Texts(), ElementsAre("a leak", "a hole"));
    // Every message adds a line, however many came before.
    for (int line = 0; line < 250; ++line) Log::Info("line {}", line);
    Play(0.02);
    // The two messages above and the 250 lines make 252. The check is a lower bound, so other
    // children of the container do no harm.
    EXPECT_GE(log.container->ChildCount(), 252);
}

TEST(SystemWindowLayouts, FitEveryScreenShape) {
    for (const auto& shape : ScreenShapes) {
        FrameworkUI game(shape);
        for (const char* name :
             {"UIBootstrapper", "UIRequestGDPR", "UISplash", "UIDisconnect", "UINewVersion", "UIMaintenanceWindow",
              "UIFeedback", "UIRateGame", "UIRateStars", "UILogin", "UIAccount", "UISelectAccountProgress",
              "PopupWinBonus", "UIOffer", "UICorsairOffer"}) {
            Node& window = game.engine.Instantiate(name, &Boot::Canvas());
            game.Play(0.2);
            EXPECT_THAT(LayoutFaults(window), IsEmpty()) << name << " at " << shape.x;
            // Removed before the next one is created, so that each layout is measured without its
            // predecessor on the canvas.
            window.Destroy();
        }
    }
}

}  // namespace
