/*
 * Checks the windows that open over the port: the leaderboard, the settings, the daily gift, and a
 * few rules that need no game at all. The plain tests call static functions with numbers. The
 * fixture tests launch a whole game, act on a window through its own methods and let time run
 * until the backend's answer is drawn. Results are read from the widgets, from the player data and
 * from the analytics file on disk. Rival captains are made as separate players who talk to the
 * same backend over HTTP.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "backend/Backend.h"
#include "backend/TopsController.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/settings/Settings.h"
#include "game/App.h"
#include "model/actions/ActionData.h"
#include "server/rest/RoomCalls.h"
#include "services/analytics/Analytics.h"
#include "support/RestPlayer.h"
#include "support/WholeGame.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/port/CorsairTakeGold.h"
#include "ui/port/DailyAwardService.h"
#include "ui/port/DailySevenPopup.h"
#include "ui/port/SocialPopupHandler.h"
#include "ui/port/UIPopUpPremium.h"
#include "ui/port/UIRatings.h"
#include "ui/port/UISettingsMenu.h"
#include "ui/port/UIWaterSettings.h"

using namespace Quorvane;

// The last day is counted from 0, so 6 means a patent of seven days. The strip holds five boxes
// and stops at the end of the patent: with 20 paid and last day 20 it starts at day 17, and box 4
// is day 21.
TEST(CorsairPatentStrip, ShowsFiveDaysAroundToday) {
    struct Case {
        int paid, lastDay, start, highlighted;
    };
    for (const auto& [paid, lastDay, start, highlighted] : std::initializer_list<Case>{
             {0, 6, 1, 0},    // A week's patent, nothing paid: days 1 to 5, the first lit.
             {4, 6, 3, 2},    // Four paid: days 3 to 7, day 5 lit.
             {6, 6, 3, 4},    // Six paid: the last box is today.
             {10, 20, 9, 2},  // Three weeks, ten paid: days 9 to 13, day 11 in the middle.
             {20, 20, 17, 4},
         }) {
        const auto strip = CorsairTakeGold::StripFor(paid, lastDay);
        EXPECT_EQ(strip.start, start) << paid << " of " << lastDay;
        EXPECT_EQ(strip.highlighted, highlighted) << paid << " of " << lastDay;
        // The start is a day counted from 1 and the lit box an index counted from 0. Ten paid
        // gives 9 + 2 = 11, the day after the ten.
        EXPECT_EQ(strip.start + strip.highlighted, paid + 1) << "today is always the lit box";
    }
}

// The last case tells cutting from rounding: rounding would give 29, while 0.333 gives 33 either
// way.
TEST(PortWindowRules, PremiumRatesAreCutToWholePercents) {
    EXPECT_EQ(UIPopUpPremium::Percent(0.25), 25);
    EXPECT_EQ(UIPopUpPremium::Percent(0.333), 33);
    EXPECT_EQ(UIPopUpPremium::Percent(0.29), 28);  // 28.999... in double precision.
}

// The level bound is inclusive, as 4 against 4 passes, and the limit is exclusive, as a count of 1
// against a limit of 1 is refused at any level.
TEST(PortWindowRules, TheCommunityIsOfferedFromItsLevelUntilItsLimit) {
    EXPECT_TRUE(SocialPopupHandler::ShouldShow(4, 4, 0, 1));
    EXPECT_FALSE(SocialPopupHandler::ShouldShow(3, 4, 0, 1));
    EXPECT_FALSE(SocialPopupHandler::ShouldShow(9, 4, 1, 1));
}

class PortWindows : public testing::Test, protected WholeGame {
protected:
    void SetUp() override { ASSERT_TRUE(LaunchToPort()); }

    // Reads the whole file afresh on each call, so it sees just what has reached the disk by then.
    // A file that cannot be opened gives an empty string, in which every search fails.
    std::string Analytics() {
        std::ifstream file(folder.Path() / "analytics.jsonl");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Makes a second captain with a score in the damage table. The battle is posted between the
    // two calls on the table, and the damage given here is what ranks the captain among the
    // others.
    Server::RestPlayer Rival(const std::string& name, int damage) {
        Server::RestPlayer rival(Server::OverHttp(servers->BackendPort()));
        using namespace Models;
        EXPECT_TRUE(rival.Act(ActionPaths::ChangeName, ChangeNameActionData{name}).Success);
        rival.Act(ActionPaths::InitTops, TopsActionData{"damage"});
        ::Contracts::BattleResult battle;
        battle.Ship = App::CommonData().UserTemplate.CurrentShip;
        battle.Statistics = {.Win = true, .Kills = 1, .Damage = damage};
        EXPECT_EQ(rival.Post("api/Battle/apply", Server::RoomCalls::ToBody(battle)).status, 200);
        rival.Act(ActionPaths::EnterTops, TopsActionData{"damage"});
        return rival;
    }
};

TEST_F(PortWindows, TheLeaderboardListsOtherCaptainsBestFirst) {
    // The weaker captain is entered first, so a list in order of arrival would put the wrong name
    // on top.
    Rival("Anne Bonny", 3000);
    Rival("Jack Rackham", 7000);
    UIRatings& ratings = *App::UI().Ratings;
    ratings.Show();
    // The second place is filled only when both rivals are in the answer, so waiting for it also
    // covers the first.
    ASSERT_TRUE(PlayUntil([&] { return ratings.place2->player->GetText() == "Anne Bonny"; }, 5));
    EXPECT_EQ(ratings.place1->player->GetText(), "Jack Rackham");
    EXPECT_EQ(ratings.place3->player->GetText(), "---");
    EXPECT_EQ(ratings.placePlayer->textPlace->GetText(), "---") << "a captain with no score this week has no place";

    // The podium and the captain's own row stand outside the scrolled list, and line up with its rows all the same.
    const auto edges = [](Node& row) {
        const Rect rect = RectTransform::Of(row).ScreenRect();
        return std::pair{rect.x, rect.x + rect.width};
    };
    const auto listed = edges(*ratings.tableItems->Children().front());
    for (const auto* row : {&ratings.place1, &ratings.place3, &ratings.placePlayer}) {
        EXPECT_EQ(edges((*row)->GetNode()), listed);
    }
    ratings.Hide();
}

// The tables that the window loaded are the game's copy for the whole run: a return to the port keeps them.
TEST_F(PortWindows, TheLeaderboardsKeepTheirTablesOverAReturnToThePort) {
    Rival("Jack Rackham", 7000);
    UIRatings& ratings = *App::UI().Ratings;
    ratings.Show();
    ASSERT_TRUE(PlayUntil([&] { return ratings.place1->player->GetText() == "Jack Rackham"; }, 5));
    ratings.Hide();
    // Raising the message by hand plays the part of a return to the port, without leaving it.
    Messenger::Common().RaiseEvent<BayLoaded>();
    Play(0.5);
    const auto* rows = App::Backend().TopsController().GetList("damage");
    ASSERT_TRUE(rows);
    // The player has no score, so the rival is the only row. A table dropped on the return would
    // fail here, and so would one filled twice.
    ASSERT_EQ(rows->size(), 1U);
    EXPECT_EQ(rows->front().Name, "Jack Rackham");
}

// A row beyond the tenth writes its place once it is held, and empties it again when nobody holds it; the list shows
// whole rows only: none peeks in at its foot.
TEST_F(PortWindows, TheLeaderboardsNumberedRowsShowAPlaceOnlyWhileHeldAndShowWhole) {
    UIRatings& ratings = *App::UI().Ratings;
    ratings.Show();
    // With no rivals the first place reads as dashes once the empty table is drawn.
    ASSERT_TRUE(PlayUntil([&] { return ratings.place1->player->GetText() == "---"; }, 5));
    Play(0.5);
    const auto rows = ratings.tableItems->FindAllInChildren<UIRatingsItem>();
    ASSERT_GE(rows.size(), 9U);
    // The podium takes places 1 to 3, so the row at index 7, the eighth of the list, stands for
    // place 11.
    ASSERT_TRUE(rows[7]->textPlace);
    EXPECT_EQ(rows[7]->textPlace->GetText(), "");

    // Eleven captains reach exactly as far as the row at index 7. The last has i = 10 and so a
    // score of 100 - 10 = 90, and the next row stays without a holder.
    std::vector<Models::PlayerTopState> held(11);
    for (int i = 0; i < std::ssize(held); ++i) held[i] = {.PlayerId = "p" + std::to_string(i), .Score = 100 - i};
    ratings.SetData(held);
    EXPECT_EQ(rows[7]->textPlace->GetText(), "11");
    EXPECT_EQ(rows[7]->points->GetText(), "90");
    EXPECT_EQ(rows[8]->textPlace->GetText(), "") << "the twelfth place is nobody's";
    // An empty table has to clear what the fuller one wrote, since the same rows are used again.
    ratings.SetData({});
    EXPECT_EQ(rows[7]->textPlace->GetText(), "") << "an emptied row keeps no place of an earlier table";
    EXPECT_EQ(rows[7]->player->GetText(), "---");
    // The list at rest at its start: each row lies whole inside its view, or wholly outside it.
    const Rect view = RectTransform::Of(*ratings.tableItems->Parent()).ScreenRect();
    for (const UIRatingsItem* row : rows) {
        const Rect rect = RectTransform::Of(row->GetNode()).ScreenRect();
        const Rect seen = rect.Intersection(view);
        // An empty intersection counts as nothing shown. The check below leaves one unit of slack
        // at either end, so rounding in the layout does not pass for a row that is cut.
        const float shown = seen.Empty() ? 0 : seen.height;
        EXPECT_TRUE(shown < 1 || shown > rect.height - 1)
            << row->GetNode().Name() << " shows " << shown << " of " << rect.height;
    }
    ratings.Hide();
}

TEST_F(PortWindows, ALateAnswerOfTheLeaderboardIsDrawnOnlyUnderItsOwnTab) {
    Rival("Jack Rackham", 7000);
    UIRatings& ratings = *App::UI().Ratings;
    ratings.Show();
    ASSERT_TRUE(PlayUntil([&] { return ratings.place1->player->GetText() == "Jack Rackham"; }, 5));
    ratings.SetTop("wins");
    // The dashes prove that the new tab has been drawn. Without this wait the test could not tell
    // a late damage table from the one drawn before the switch.
    ASSERT_TRUE(PlayUntil([&] { return ratings.place1->player->GetText() == "---"; }, 5));
    // The damage table's answer to a request made before the switch.
    ratings.Refresh("damage");
    Play(0.5);
    // The rival has a damage score, so his name in first place would mean that the late answer was
    // drawn under the wrong tab.
    EXPECT_EQ(ratings.Kind(), "wins");
    EXPECT_EQ(ratings.place1->player->GetText(), "---");
    ratings.Hide();
}

TEST_F(PortWindows, AnUntouchedSettingsWindowStillReportsTheScheme) {
    UISettingsMenu& settings = *App::UI().settingsMenu;
    App::UI().ShowSettingsMenu();
    Play(0.2);
    const auto& control = settings.Changes().at(AnalyticsData::SettingType::Control);
    EXPECT_EQ(control.OldValue, "Classic");
    EXPECT_EQ(control.NewValue, "Classic");
    // The window is closed before the send is forced, and time is played before the file is read,
    // so that the report has reached the disk.
    settings.Hide();
    App::Analytics().ForceSend();
    Play(0.2);
    // The pattern ends without a closing quote, so it matches any parameter whose name begins with
    // Control.
    EXPECT_NE(Analytics().find(R"("settings_parameter":"Control)"), std::string::npos);
}

TEST_F(PortWindows, TheSettingsPrivacyButtonSaysWhereThePrivacyTermsAre) {
    UISettingsMenu& settings = *App::UI().settingsMenu;
    App::UI().ShowSettingsMenu();
    Play(0.2);
    // The click is raised on the button directly, so no pointer position or hit test is involved.
    settings.privacy->Clicked.Raise();
    Play(0.2);
    // There is no desktop here, so nothing could show the page.
    const std::string said = App::UI().DialogWindow->descriptionTextMessage->GetText();
    EXPECT_NE(said.find("Nothing on this computer opens web pages"), std::string::npos) << said;
    EXPECT_NE(said.find("documents/terms_of_use.html"), std::string::npos) << said;
    EXPECT_NE(said.find("Read the privacy terms"), std::string::npos) << said;
    App::UI().DialogWindow->Hide();
    settings.Hide();
}

// Every slider of the window, on either tab, has its bar in one column: the same start and the same length.
TEST_F(PortWindows, TheSettingsSlidersStartAndEndAlike) {
    UISettingsMenu& settings = *App::UI().settingsMenu;
    App::UI().ShowSettingsMenu();
    Play(0.3);
    // The handle's parent is measured rather than the handle, whose own place depends on the
    // slider's value.
    const auto bar = [](const Slider& slider) {
        return RectTransform::Of(*slider.handle->GetNode().Parent()).ScreenRect();
    };
    const Rect sound = bar(*settings.sliderSounds);
    // With no width the layout would not have run, and comparing the sliders could succeed on
    // empty rectangles.
    ASSERT_GT(sound.width, 0);
    const std::pair<const char*, Ref<Slider>> others[] = {
        {"music", settings.sliderMusic},
        {"graphics", settings.graphicSettings},
        {"water", settings._waterSettings->luxWaterSettings->waterSettings},
    };
    for (const auto& [name, slider] : others) {
        // A slider on a hidden tab could not vouch for what the player sees, so each has to be
        // active before it is measured.
        ASSERT_TRUE(slider->GetNode().IsActiveInTree()) << name;
        EXPECT_NEAR(bar(*slider).x, sound.x, 1) << name;
        EXPECT_NEAR(bar(*slider).width, sound.width, 1) << name;
    }
    // The sensitivity slider stands on the other tab. Time is played again after the switch so
    // that the tab is laid out before it is measured.
    settings._controllToggle->SetIsOn(true);
    Play(0.3);
    EXPECT_NEAR(bar(*settings.sliderSens).x, sound.x, 1);
    EXPECT_NEAR(bar(*settings.sliderSens).width, sound.width, 1);
    settings.Hide();
}

TEST_F(PortWindows, TheSettingsWindowTracksWhatItShowsAndRecordsWhatASliderChanges) {
    using AnalyticsData::SettingType;
    UISettingsMenu& settings = *App::UI().settingsMenu;
    App::UI().ShowSettingsMenu();
    Play(0.2);
    std::vector<SettingType> tracked;
    for (const auto& [type, change] : settings.Changes()) tracked.push_back(type);
    // Both the set and its order are compared: a setting that is tracked in addition, or in
    // another place, fails here as well.
    EXPECT_EQ(tracked, (std::vector{SettingType::Control, SettingType::SoundVolume, SettingType::MusicVolume,
                                    SettingType::Sensitivity, SettingType::Language, SettingType::GoodWater,
                                    SettingType::EnemySectors}));

    // Setting a slider has to reach the stored setting and the record of changes at once, since no
    // time is played in between. The values 0.25 and 0.75 are exact in binary, so their text comes
    // out short.
    settings.sliderMusic->SetValue(0.25f);
    settings.sliderSens->SetValue(0.75f);
    EXPECT_FLOAT_EQ(Settings::Inst().MusicVolume.Float(), 0.25f);
    EXPECT_FLOAT_EQ(Settings::Inst().Sensitivity.Float(), 0.75f);
    EXPECT_EQ(settings.Changes().at(SettingType::MusicVolume).NewValue, "0.25");
    EXPECT_EQ(settings.Changes().at(SettingType::Sensitivity).NewValue, "0.75");
    settings.Hide();
}

// The gift's days are numbered from 0 to 6, so -1 and 7 are the nearest values outside on either
// side. Both are turned away with an analytics event, and the callback is never called.
TEST_F(PortWindows, ADayOutsideTheGiftSendsNothing) {
    bool answered = false;
    for (const int day : {-1, 7}) {
        App::DailyAwardService().TakeTodayReward(day, "test", [&](const auto&) { answered = true; }, false);
    }
    Play(0.5);
    EXPECT_FALSE(answered);
    EXPECT_EQ(App::PlayerData().Read<int>("awards/daily/day/value"), 0);
    const std::string sent = Analytics();
    EXPECT_NE(sent.find("daily_DayIsLessThanZero"), std::string::npos);
    EXPECT_NE(sent.find("daily_DayIsMoreThanAmount"), std::string::npos);
}

// Whatever the backend answers, the take window goes and today's card is shown again and marked; a refusal changes
// nothing in the player's gift.
TEST_F(PortWindows, ARefusedTakeClosesTheTakeWindowAndMarksTheCard) {
    // Assigned anew on each poll, so when the wait succeeds it points to the popup that is current
    // at that moment.
    DailySevenPopup* popup = nullptr;
    ASSERT_TRUE(PlayUntil([&] {
        PopupWindowBase* current = App::PopupWindowService().CurrentPopup();
        popup = dynamic_cast<DailySevenPopup*>(current);
        if (current && !popup) current->Close();  // The win bonus's notice comes first.
        return popup && popup->TakeWindow();
    }));
    Play(3);  // The card is lifted.
    // The card is noted before the click, so that the checks after the take window has gone ask
    // the same card.
    const Ref<DailyRewardItem> today = popup->_dailyRewards->CurrentDayReward;
    // With the servers down the request has to fail, which is the refusal under test. The longer
    // limit below leaves time for that failure to arrive.
    StopServers();
    popup->TakeWindow()->OnTakeClicked();
    ASSERT_TRUE(PlayUntil([&] { return !popup->TakeWindow(); }, 20));
    EXPECT_TRUE(today->IsDone());
    for (const Ref<Node>& shown : today->_objectsToHide) EXPECT_TRUE(shown->IsActive());
    EXPECT_EQ(App::PlayerData().Read<int>("awards/daily/day/value"), 0);
}
