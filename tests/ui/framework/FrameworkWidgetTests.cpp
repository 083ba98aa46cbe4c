/*
 * Builds widgets of the UI framework one at a time, drives them with input, scrolling or short
 * stretches of played time, and checks the texts, rectangles and callbacks that result. The tests
 * that share the FrameworkWidgets fixture lay their widgets on its screen; the safe area test
 * makes its own FrameworkUI, as it needs a window of another size. Checks right after a call, with
 * no Play between, require the effect at once, while those after a Play allow for layout or
 * motion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/App.h"
#include "model/json/Json.h"
#include "model/json/Serializers.h"
#include "support/FrameworkUI.h"
#include "ui/battle_hud/PointHandlerButton.h"
#include "ui/battle_hud/UITable.h"
#include "ui/framework/rewards/RewardViews.h"
#include "ui/framework/rewards/UIRewardsList.h"
#include "ui/framework/rewards/WinBonusRewardController.h"
#include "ui/framework/widgets/CelebrationAnimations.h"
#include "ui/framework/widgets/FixedSizeListHorizontal.h"
#include "ui/framework/widgets/FreezingButton.h"
#include "ui/framework/widgets/SetCanvasBound.h"
#include "ui/framework/widgets/TweenTool.h"
#include "ui/framework/widgets/UIAssistent.h"
#include "ui/framework/widgets/UIExtensions.h"
#include "ui/framework/widgets/UIProgressBarMove.h"
#include "ui/framework/widgets/UITimer.h"
#include "ui/theme/Theme.h"

using namespace Quorvane;
using testing::ElementsAre;

namespace {

struct FrameworkWidgets : testing::Test, FrameworkUI {
    // Bases are constructed before members, so FrameworkUI is already set up when this reference
    // is bound.
    Node& screen = *App::UI().content;
};

TEST_F(FrameworkWidgets, CountsAndDurationsAreWrittenShort) {
    using namespace UIAssistent;
    // Values are cut down to the whole unit, never rounded up: 999999 stays "999 K", and 3599
    // seconds, one short of an hour, are "59 min". 90000 seconds are 25 hours and show as "1 d".
    const std::pair<std::string, std::string> cases[] = {{ValueToStringView(999), "999"},
                                                         {ValueToStringView(999999), "999 K"},
                                                         {ValueToStringView(1500000), "1 M"},
                                                         {ConvertSecondsToTimeReduction(3599), "59 min"},
                                                         {ConvertSecondsToTimeReduction(86399), "23 h"},
                                                         {ConvertSecondsToTimeReduction(90000), "1 d"},
                                                         {GetMultiPrefix(11), "_single"},
                                                         {GetMultiPrefix(14), "_multi"},
                                                         {GetMultiPrefix(-7), "_multi"},
                                                         {GetMultiPrefix(15), "_multi_2"}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    // The result is the value with its bonus included, and halves go to the even number: 5 + 50%
    // is 7.5 and gives 8, while 3 + 50% is 4.5 and gives 4.
    EXPECT_EQ(UIExtensions::CalculateBonus(5, 50), 8);
    EXPECT_EQ(UIExtensions::CalculateBonus(3, 50), 4);
    EXPECT_EQ(UIExtensions::CalculateBonus(1000, 33), 1330);
}

TEST_F(FrameworkWidgets, ARewardListOpensBundlesAndHidesWhatItCannotShow) {
    RegisterRewardViews();
    const auto bundle = Json::Deserialize<Models::RewardPtr>(R"({"type": "and", "rewards": [
        {"type": "money", "kind": "gold", "value": 100}, {"type": "experience", "value": 0},
        {"type": "premium", "value": 172800}, {"type": "consumable", "kind": "plank", "value": 3}]})");
    auto& list = AddRewardsList(screen);
    list.Init({bundle});
    // Only the gold and the planks put a text on screen. The experience has no view at all, and
    // the premium time has one, checked below, but shows no text in the list.
    EXPECT_THAT(Texts(), ElementsAre("100", "3"));
    // A second Init replaces the rows of the first, so the "100" must be gone.
    list.Init({bundle->Children().back()});
    EXPECT_THAT(Texts(), ElementsAre("3"));

    EXPECT_EQ(bundle->Children()[1]->As<IRewardView>(), nullptr);
    EXPECT_EQ(bundle->Children()[2]->As<IRewardView>()->GetDescription(), "2 d");
    EXPECT_EQ(bundle->Children()[3]->As<IRewardView>()->GetFullType(), "consumables/plank");
}

// A victory that dealt no damage earns nothing of its own: what shows is the bonus, and each row tells what it counts.
TEST_F(FrameworkWidgets, AVictoryBonusStandsInAListOfItsOwnWhoseRowsSayWhatTheyCount) {
    RegisterRewardViews();
    const auto earned = Json::Deserialize<std::vector<Models::RewardPtr>>(
        R"([{"type": "money", "kind": "silver", "value": 0}, {"type": "experience", "value": 0}])");
    const auto bonus = Json::Deserialize<Models::RewardPtr>(R"({"type": "and", "rewards": [
        {"type": "money", "kind": "gold", "value": 15}, {"type": "money", "kind": "silver", "value": 500}]})");
    auto& panel = AddWinBonusRewards(screen);
    panel.InitBasicRewards(earned);
    panel.InitBonusRewards({bonus});

    std::vector<std::string> rows;
    for (const auto& widget : engine.Get<Platform::Widgets>().Visible()) {
        if (widget.text.empty() || widget.path.find("/UIRewardListItem/") == std::string::npos) continue;
        // The + 1 drops the slash before WinBonus. If the path has no such part, find gives npos,
        // which wraps to 0 here, so a row from elsewhere would appear with its whole path and fail
        // the comparison.
        rows.push_back(widget.path.substr(widget.path.find("/WinBonus/") + 1) + " " + widget.text);
    }
    EXPECT_THAT(rows, ElementsAre("WinBonus/Inset/BonusRewards/UIRewardListItem/gold 15",
                                  "WinBonus/Inset/BonusRewards/UIRewardListItem/silver 500"));
}

TEST_F(FrameworkWidgets, ATapperTellsOfEachStepUnlessItIsFrozen) {
    std::string heard;
    const auto tapper = Theme::Button<Tapper>(screen).At(Anchor::Center);
    tapper.With<FreezingButton>().buttonsToFreeze = {tapper};
    tapper->OnDown.Add(*tapper, [&] { heard += "down "; });
    tapper->OnUp.Add(*tapper, [&] { heard += "up "; });
    tapper->OnClick.Add(*tapper, [&] { heard += "click "; });
    Tap(*tapper);
    // The first tap's click has frozen the tapper, so this one leaves no trace. Half a second
    // later the freeze is over.
    Tap(*tapper);
    EXPECT_EQ(heard, "down up click ");
    Play(0.5);
    EXPECT_TRUE(tapper->IsInteractable());

    // Frozen while held, it is still held after the release: no step of it runs.
    auto& input = engine.Get<Platform::Input>();
    input.InjectMouseMove(MiddleOf(*tapper));
    input.InjectMouseButton(Platform::MouseButton::Left, true);
    DeliverInput(engine);
    tapper->SetInteractable(false);
    input.InjectMouseButton(Platform::MouseButton::Left, false);
    DeliverInput(engine);
    EXPECT_EQ(heard, "down up click down ");
    EXPECT_TRUE(tapper->IsDown());
    EXPECT_TRUE(tapper->IsPressed());
    tapper->SetInteractable(true);
    Tap(*tapper);
    // Since the release was never handled, the new tap's "down" follows the earlier "down" with no
    // "up" between them.
    EXPECT_EQ(heard, "down up click down down up click ");
}

TEST_F(FrameworkWidgets, AReleaseBesideTheControlsIsSeenByExactlyOneFrame) {
    struct Watcher : Component {
        int releases = 0;
        // Adds 1 for every frame in which the release is seen, so a flag that lingered through the
        // Play below would push the sum above 1. The tap on the button must add nothing; only the
        // drag along the corner, away from it, counts.
        void OnFrame() override { releases += App::UI().NotUIHandlerButton->Releasing.Value(); }
    };
    auto& watcher = screen.Add<Watcher>();
    Tap(*Theme::Button(screen).At(Anchor::Center));
    Drag(engine, {5, 5}, {90, 5});
    Play(0.2);
    EXPECT_EQ(watcher.releases, 1);
}

// Snapped to, a card stands at the start of the view, unless the row would then end short of the view's end.
TEST_F(FrameworkWidgets, SnappingARowToACardBringsItToTheStartOfTheView) {
    const auto scroll = Theme::ScrollRow(screen).Size(300, 100);
    std::vector<Ref<RectTransform>> cards;
    for (int card = 0; card < 8; ++card) cards.push_back(Theme::Box(scroll).Size(100, 80).GetRect());
    Play(0.1);
    const Rect view = scroll->viewport->ScreenRect();
    // Leaving spacing aside, the cards take 800 in a view of 300, so the row can scroll by 500.
    // Card 3 starts at 300 and can reach the view's start. Card 6 starts at 600, so the scroll
    // stops at its end, with card 7 against the far edge.
    UIExtensions::HorizontalSnapToElement(*scroll, cards[3].Get());
    Play(0.1);
    EXPECT_NEAR(cards[3]->ScreenRect().x, view.x, 0.5);
    UIExtensions::HorizontalSnapToElement(*scroll, cards[6].Get());
    Play(0.1);
    EXPECT_NEAR(cards[7]->ScreenRect().Max().x, view.Max().x, 0.5);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 1);
}

TEST_F(FrameworkWidgets, ATimerLeavesOutDaysAndEndsAtZero) {
    const auto text = Theme::Number(screen);
    auto& timer = text.With<UITimer>();
    timer.timerText = text;
    // 25 hours are one day and one hour, and the day is dropped. Init writes the text itself, so
    // it can be read without a frame, but timerText has to be set first.
    timer.Init(TimeSpan::FromHours(25));
    EXPECT_EQ(text->GetText(), "01:00:00");
    timer.Init(TimeSpan::FromSeconds(2.5));
    // 2.5 - 1.1 leaves 1.4 seconds, shown as 1 because fractions are cut off. The longer Play
    // below runs well past the end to show that the count does not go negative.
    Play(1.1);
    EXPECT_EQ(text->GetText(), "00:00:01");
    Play(5);
    EXPECT_EQ(text->GetText(), "00:00:00");
}

TEST_F(FrameworkWidgets, ASlidingBarAndAMovedPivotLandWhereTheyShould) {
    auto& bar = AddSlidingBar(screen, Theme::Colors::Gold, 20);
    bar.Progress = 0.25f;
    Play(0.05);
    const Rect back = bar.BarBack->GetRect().ScreenRect();
    EXPECT_NEAR(bar.BarFiller->GetRect().ScreenRect().Max().x, back.x + back.width / 4, 0.01);

    RectTransform& card = Theme::Box(screen).Size(200, 100).GetRect();
    const Vec2 before = card.ScreenRect().Min();
    // A pivot changed on its own would shift the card: from a centred pivot, for example, by half
    // its size, 100 and 50. SetPivot has to make up for that, so the corner stays where it was.
    UIExtensions::SetPivot(&card, Anchor::TopRight);
    EXPECT_LT(glm::distance(card.ScreenRect().Min(), before), 0.01);
}

TEST_F(FrameworkWidgets, TheScoreTableKeepsItsColumnsInLineWhetherAShipIsSunkOrNot) {
    Node& root = *Theme::Box(screen).Stretch();
    auto& table = root.Add<UITable>();
    Lay(table, root);
    std::vector<UITableItem*> rows;
    for (Node* row : table.boxTeam->Children()) rows.push_back(row->Get<UITableItem>());
    ASSERT_GE(rows.size(), 2u);
    for (UITableItem* row : rows) row->player->SetActive(true);
    // One row shows its marker and the other does not. If the marker took up room only while
    // active, the columns would start at different places in the two rows.
    rows[0]->imageDead->GetNode().SetActive(true);
    rows[1]->imageDead->GetNode().SetActive(false);
    Play(0.05);
    for (const auto column : {&UITableItem::textShip, &UITableItem::textKills, &UITableItem::textName}) {
        EXPECT_FLOAT_EQ(((*rows[0]).*column)->GetRect().ScreenRect().x, ((*rows[1]).*column)->GetRect().ScreenRect().x);
    }
}

TEST(SafeArea, ANotchedScreensPanelIsWidenedOnBothSides) {
    FrameworkUI game({2340, 1080});
    auto& bound = Theme::Box(Boot::Canvas()).With<SetCanvasBound>();
    // The safe area leaves 100 free on the left and 2340 - 100 - 2140 = 100 on the right. The
    // panel takes back 41 on each side: 100 - 41 = 59, and 2140 + 2 * 41 = 2222.
    bound.ApplySafeArea({100, 0, 2140, 1080});
    EXPECT_NEAR(bound.GetRect().ScreenRect().x, 59, 0.01);
    EXPECT_NEAR(bound.GetRect().ScreenRect().width, 2222, 0.01);
}

TEST_F(FrameworkWidgets, AFixedSizeListReusesItsViewsInBothDirections) {
    struct Tile : Widget, IScrollableListElement {
        RectTransform& CachedRectTransform() override { return GetRect(); }
        void Apply(const FixedSizeListHorizontal::Content&) override {
            GetNode().Require<Text>().SetText(ToText(ContentIndex));
        }
    };
    const auto scroll = Theme::ScrollRow(screen).Size(300, 100);
    auto& list = scroll.With<FixedSizeListHorizontal>();
    list.ScrollRectComponent = scroll;
    list.Viewport = scroll->viewport;
    list.ListContainer = scroll->content;
    list.SizeFitter = Theme::Box(scroll).GetRect();
    // Passes each movement of the scroll on to the list, which then gives its tiles new content.
    scroll->ValueChanged.Add(&list, &FixedSizeListHorizontal::OnDrag);
    std::vector<IScrollableListElement*> tiles(5);
    for (auto& tile : tiles) tile = &Theme::Number(scroll).Width(100).With<Tile>();
    list.Init(tiles);

    const auto turnWheel = [&](float notches) {
        for (int i = 0; i < 30; ++i) {
            scroll->OnWheel(notches);
            Play(0.02);
        }
    };
    // Twelve entries share five tiles, and three tiles of width 100 fill the view. Each tile
    // writes its ContentIndex, so the texts show which entries the tiles stand for after each run
    // to an end.
    list.Reset(std::vector<FixedSizeListHorizontal::Content>(12));
    turnWheel(-1);
    EXPECT_THAT(Texts(), ElementsAre("9", "10", "11"));
    turnWheel(1);
    EXPECT_THAT(Texts(), ElementsAre("0", "1", "2"));
    // With fewer entries than tiles, the spare tiles must disappear at once instead of keeping
    // their old numbers.
    list.Reset(std::vector<FixedSizeListHorizontal::Content>(2));
    EXPECT_THAT(Texts(), ElementsAre("0", "1"));
}

TEST_F(FrameworkWidgets, ATweenActionRunsOnceToItsEndAndALoopUntilItIsStopped) {
    std::string heard;
    const auto panel = Theme::Box(screen);
    auto& tool = panel.With<TweenTool>();
    const TweenMotion slide{.MotionType = TweenMotionType::MoveBy,
                            .TweenableObjects = {panel},
                            .DestinationV = {100, 0, 0},
                            .MotionTime = 0.25f};
    tool.TweenActions = {{.ActionName = "Slide", .ActionDelay = 0.2f, .ActionMotions = {slide, slide}},
                         {.ActionName = "Sway", .ActionMotions = {slide}}};
    // The actions hold copies of slide, so these changes touch one motion each. The delay of 0.5
    // keeps the second slide clear of the first, which takes 0.25, and the two moves of 100 add up
    // to 200.
    tool.TweenActions[0].ActionMotions[1].MotionDelay = 0.5f;
    tool.TweenActions[1].ActionMotions[0].LoopType = TweenLoopType::PingPong;

    EXPECT_NE(tool.DoAction("Slide", [&] { heard += "done "; }), nullptr);
    // An action that is still running is not started again, and the callback offered with the
    // refused call is dropped: "again" is never heard.
    EXPECT_EQ(tool.DoAction("Slide", [&] { heard += "again "; }), nullptr);
    EXPECT_EQ(tool.DoAction("Unknown"), nullptr);
    Play(1.2);
    EXPECT_FLOAT_EQ(panel.GetRect().AnchoredPosition().x, 200);

    // Stopped, it is still running while its callback runs, so the callback cannot start it again.
    tool.DoAction("Sway", [&] { heard += tool.DoAction("Sway") ? "restarted" : "stopped"; });
    // One way takes 0.25, so after 0.5 the panel is back at 200 and has 0.03 of the next swing
    // behind it, about 12 at a steady speed, hence the tolerance of 15. A motion without the loop
    // would stand at 300.
    Play(0.53);
    EXPECT_NEAR(panel.GetRect().AnchoredPosition().x, 200, 15);
    // Slide has already ended, so stopping it must not run its callback a second time. Stopping
    // Sway does run its callback, as a loop has no end of its own.
    tool.Stop("Slide");
    tool.Stop("Sway");
    EXPECT_EQ(heard, "done stopped");
    const float stoppedAt = panel.GetRect().AnchoredPosition().x;
    Play(0.3);
    EXPECT_FLOAT_EQ(panel.GetRect().AnchoredPosition().x, stoppedAt);
}

TEST_F(FrameworkWidgets, ALeafSwingsInOvershootsAndComesToRest) {
    const auto node = Theme::Box(screen).Rotated(100);
    auto& leaf = node.With<UILeafAnimation>();
    leaf.leafGlowCanvasGroup = Theme::Box(node).With<CanvasGroup>();
    leaf.PlayAnimation(0);
    // The swing starts at once, 58 degrees off the rest angle of 100 that the node was given. At
    // 1.32 seconds it is still about 28 off, and a second later it rests.
    EXPECT_NEAR(leaf.GetRect().Angle(), 158, 0.1);
    Play(1.32);
    EXPECT_NEAR(leaf.GetRect().Angle(), 128, 6);
    Play(1);
    EXPECT_NEAR(leaf.GetRect().Angle(), 100, 0.1);

    // A replay with another argument comes to rest at the same 100, so the rest angle neither
    // drifts from one run to the next nor depends on the argument.
    leaf.PlayAnimation(40);
    Play(3);
    EXPECT_NEAR(leaf.GetRect().Angle(), 100, 0.1);
}

}  // namespace
