/*
 * Tests the shipyard screen, its slots, its level-up popup and the ship tree in a whole running
 * game. Some tests place real orders and compare the gold, the operations and the analytics file
 * afterwards. Others copy the backend's last answer, change its jobs or counts and hand it to the
 * screen, to reach states that would take long to play. A second fixture starts the game on
 * differently shaped screens to check the layout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "backend/Backend.h"
#include "game/App.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "platform/render/Display.h"
#include "platform/storage/KeyValueStore.h"
#include "services/analytics/Analytics.h"
#include "support/LayoutFaults.h"
#include "support/StubWebServer.h"
#include "support/WholeGame.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/UIRoot.h"
#include "ui/shipyard/NewShipYardSlot.h"
#include "ui/shipyard/NewShipyardLvlUp.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/ShipInYard.h"
#include "ui/shipyard/UITreeShipyard.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"

using namespace Quorvane;
using State = Rest::QueueOperationState;

namespace {

constexpr int TutorialShip = 24, FirstFrigate = 1;

struct ShipyardInPort : testing::Test, WholeGame {
    void SetUp() override {
        Launch();
        ASSERT_TRUE(ReachPort());
        App::UI().ShowNewShipYard();
        // Both conditions are needed: the tests read the last answer and the rows, which have to
        // be there and must not be replaced by a sync still under way.
        ASSERT_TRUE(PlayUntil([&] { return yard().isInited && !yard().isSyncing; }));
        Play(0.5);
    }

    NewUIShipYard& yard() { return *App::UI().NewUiShipYard; }

    /// The cells of a row that this frame has not doomed.
    std::vector<NewShipYardSlot*> Cells(const Ref<Node>& row) {
        // A destroyed node can remain among its parent's children for the rest of the frame.
        // Without the filter, a row that has just been redrawn would count its old cells along
        // with the new.
        std::vector<NewShipYardSlot*> cells;
        for (Node* child : row->Children()) {
            if (!child->IsBeingDestroyed()) cells.push_back(&child->Require<NewShipYardSlot>());
        }
        return cells;
    }

    // Each call makes a new operation id, while the ship is named by the id that the screen itself
    // uses for it.
    Rest::OperationState Operation(int shipId, State state) {
        return {Guid::New(), yard().GetMyGuid(shipId), state, TimeSpan::FromMinutes(1)};
    }

    // Only the list of jobs is replaced. The queue sizes and limits stay as the backend gave them,
    // so a test that needs them to match its jobs has to set them itself. There has to be an
    // earlier answer, or value() throws.
    Rest::QueueResponse Answer(std::vector<Rest::OperationState> operations) {
        Rest::QueueResponse answer = yard().Response().value();
        answer.Operations = std::move(operations);
        return answer;
    }
};

// Of two running jobs the later one is pressed: it alone is finished, for the gold its own slot showed.
TEST_F(ShipyardInPort, ASkipFinishesThePressedSlotsJobAtItsPriceAndIsReportedAsASpend) {
    // A second slipway is needed for two jobs to run at the same time.
    yard().MoreProductionClicked();
    Play(0.5);
    yard().Enqueue(NewUIShipYard::WoodId);
    // The time between the two orders gives the first job a head start, so their skip prices come
    // to differ.
    Play(120);
    yard().Enqueue(NewUIShipYard::WoodId);
    Play(3);

    std::vector<NewShipYardSlot*> running;
    for (auto* cell : Cells(yard().parentForProductionSlots)) {
        if (cell->state == NewShipYardSlot::State::InProgress) running.push_back(cell);
    }
    ASSERT_EQ(running.size(), 2u);
    // The job started later has more time left and so the higher price. The search returns an
    // iterator to a pointer, hence the two dereferences.
    NewShipYardSlot& later =
        **std::ranges::max_element(running, {}, [](auto* cell) { return cell->currentGoldForSkip; });
    // The id, the price and the gold are noted before the press, as the press is about to change
    // them.
    const Guid pressed = later.Operation().OperationId;
    const int price = later.currentGoldForSkip;
    const int gold = App::PlayerData().Player().Money.Gold;
    // With equal prices, the gold spent could not show which of the two slots was charged.
    ASSERT_NE(price,
              std::ranges::min(running, {}, [](auto* cell) { return cell->currentGoldForSkip; })->currentGoldForSkip);

    later.SkipByGoldButtonIsPressed();
    Play(0.5);
    EXPECT_EQ(App::PlayerData().Player().Money.Gold, gold - price);
    for (const auto& operation : yard().Response()->Operations) {
        // The pressed job has to be complete and every other one still running, so a skip that
        // reached the wrong job fails here twice.
        EXPECT_EQ(operation.State, operation.OperationId == pressed ? State::Complete : State::InProgress);
    }

    std::ifstream analytics(folder.Path() / "analytics.jsonl");
    std::string line, skip;
    while (std::getline(analytics, line)) {
        // A later match replaces an earlier one, so the last skip in the file is checked.
        if (line.find("skip/ship/") != std::string::npos) skip = line;
    }
    // Gold spent is reported as a negative value.
    EXPECT_THAT(skip, testing::HasSubstr(fmt::format("\"value\":\"{}\"", -price)));
}

// The take button of any finished wood job takes the first finished one: all of a ship's finished jobs are alike.
TEST_F(ShipyardInPort, TakingAFinishedJobTakesTheFirstFinishedJobOfThatShip) {
    yard().MoreProductionClicked();
    Play(0.5);
    for (int job = 0; job < 2; ++job) {
        yard().Enqueue(NewUIShipYard::WoodId);
        Play(0.5);
    }
    for (const auto& operation : yard().Response()->Operations) {
        if (operation.State == State::InProgress) yard().SkipForGold(NewUIShipYard::WoodId, operation.OperationId);
        Play(0.5);
    }
    std::vector<Guid> finished;
    for (const auto& operation : yard().Response()->Operations) {
        if (operation.State == State::Complete) finished.push_back(operation.OperationId);
    }
    ASSERT_EQ(finished.size(), 2u);

    NewShipYardSlot* second = nullptr;
    for (auto* cell : Cells(yard().parentForProductionSlots)) {
        // The cell has to be matched by operation id: both finished jobs are for the same ship and
        // in the same state.
        if (cell->state == NewShipYardSlot::State::InTake && cell->Operation().OperationId == finished[1])
            second = cell;
    }
    ASSERT_TRUE(second);
    second->TakeButtonIsPressed();
    Play(0.5);
    std::vector<Guid> left;
    for (const auto& operation : yard().Response()->Operations) {
        if (operation.State == State::Complete) left.push_back(operation.OperationId);
    }
    // The button of the second job was pressed, yet the first one is gone and the second is still
    // there to be taken.
    EXPECT_THAT(left, testing::ElementsAre(finished[1]));
}

// A running job offers its video skip from the backend's count of videos left, once it has answered.
TEST_F(ShipyardInPort, ARunningJobOffersItsVideoSkipOnlyOnceTheBackendHasCountedTheVideosLeft) {
    yard().currentViews = 5;  // What an earlier answer said.
    auto answer = Answer({Operation(FirstFrigate, State::InProgress)});
    // The answer's sizes are not derived from its jobs, so the one running job has to be counted
    // here.
    answer.ProcessQueueSize = 1;
    yard().RefreshShipyard(answer);
    // The cell is looked up afresh at each call, because a redraw may have replaced the one found
    // before. The cast gives both returns the same type.
    const auto running = [&] {
        for (auto* cell : Cells(yard().parentForProductionSlots)) {
            if (cell->state == NewShipYardSlot::State::InProgress) return cell;
        }
        return static_cast<NewShipYardSlot*>(nullptr);
    };
    ASSERT_TRUE(running());
    EXPECT_FALSE(running()->videoAd->GetNode().IsActive()) << "shown before the backend answered";
    // A negative number means that the backend has not answered yet. The wait ends with the first
    // real count, which may be 0.
    yard().currentViews = -1;
    ASSERT_TRUE(PlayUntil([&] { return yard().currentViews >= 0; }));
    // One more frame lets the slot pick up the new count before its button is checked.
    Frame();
    EXPECT_EQ(running()->videoAd->GetNode().IsActive(), yard().currentViews > 0);
}

TEST_F(ShipyardInPort, LooksUpJobsAndTellsWhetherAnotherFits) {
    NewUIShipYard& screen = yard();
    EXPECT_EQ(screen.GetMyId(screen.GetMyGuid(NewUIShipYard::WoodId)), NewUIShipYard::WoodId);
    EXPECT_EQ(screen.GetMyId(screen.GetMyGuid(FirstFrigate)), FirstFrigate);
    // An unknown ship is answered in a different way by each lookup: a default id, -1 or an empty
    // result, while an unknown id throws. A caller has to test for the form that belongs to its
    // call.
    EXPECT_EQ(screen.GetMyGuid(9999), NewUIShipYard::DEFAULT_GUID);
    EXPECT_EQ(screen.GetTotalNeededSparePartFromId(9999), -1);
    EXPECT_EQ(screen.GetCurrentSparePartFromId(9999), -1);
    EXPECT_FALSE(screen.GetRequiredShipyardLevel(9999));
    EXPECT_THROW(screen.GetMyId(Guid::New()), std::out_of_range);
    EXPECT_EQ(screen.GetMyOperationIdWithComplete(screen.GetMyGuid(FirstFrigate)), NewUIShipYard::NOT_FOUND_GUID);

    // 40 parts are needed, 20 come with each job.
    const struct {
        int collected;
        int placed;
        bool fits;
    } cases[] = {{0, 1, true}, {0, 2, false}, {20, 1, false}, {19, 1, true}, {10, 0, true}};
    // Another job fits while the parts collected plus 20 for each job placed stay below 40. So 19
    // + 20 = 39 still allows one, even though it will bring more than is needed, and 20 + 20 = 40
    // does not.
    for (const auto& [collected, placed, fits] : cases) {
        // The vector repeats one operation, id included, so what counts is the number of entries
        // and not of different ids.
        auto answer = Answer(std::vector(placed, Operation(FirstFrigate, State::Pending)));
        answer.Progress[screen.GetMyGuid(FirstFrigate)] = collected;
        screen.RefreshShipyard(answer);
        EXPECT_EQ(screen.CanPlace(FirstFrigate), fits) << collected << " collected, " << placed << " placed";
    }
    auto full = Answer({});
    // The list of jobs is empty, yet no slot is free: the screen goes by the answer's size and
    // limit. Wood is refused too, although the case has nothing to do with parts.
    full.WaitQueueSize = full.WaitQueueLimit;
    screen.RefreshShipyard(full);
    EXPECT_FALSE(screen.HasFreeSlots());
    EXPECT_FALSE(screen.CanPlace(NewUIShipYard::WoodId));
}

TEST_F(ShipyardInPort, RowsPutFinishedJobsFirstAndShowTheSlotsThatLevelsBring) {
    auto answer =
        Answer({Operation(FirstFrigate, State::InProgress), Operation(TutorialShip, State::Complete),
                Operation(NewUIShipYard::WoodId, State::FromEndedSlot),
                Operation(NewUIShipYard::WoodId, State::FromEndedSlot), Operation(FirstFrigate, State::Pending)});
    answer.ProcessQueueSize = 1;
    answer.ProcessQueueLimit = 4;
    answer.WaitQueueSize = 1;
    answer.WaitQueueLimit = 3;  // One more than level 1 gives.
    yard().RefreshShipyard(answer);

    const auto production = Cells(yard().parentForProductionSlots);
    // The four jobs that are not pending take a cell each, and an empty cell follows them.
    ASSERT_EQ(production.size(), 5u);
    EXPECT_EQ(production[0]->state, NewShipYardSlot::State::InTake);
    EXPECT_EQ(production[4]->state, NewShipYardSlot::State::isEmpty);
    EXPECT_TRUE(yard().fromEndedSlotActive);

    // Levels 3, 6 and 9 each bring a waiting slot, and the bought one is kept beyond them.
    const auto queue = Cells(yard().parentForQueueSlots);
    // One pending job, two free slots up to the limit of 3, and three slots that are still locked
    // by level.
    EXPECT_EQ(queue.size(), 1u + 2u + 3u);
    EXPECT_EQ(std::ranges::count_if(queue, [](auto* cell) { return cell->lvlCap->GetNode().IsActive(); }), 3);

    // A job held in an ended slot blocks renting another until it is done.
    const int gold = App::PlayerData().Player().Money.Gold;
    yard().MoreProductionClicked();
    Play(0.5);
    EXPECT_EQ(App::PlayerData().Player().Money.Gold, gold);
}

// The card being chosen waits for the sync: a sync that fails, on the way or in showing its answer, must end that wait
// and leave a shipyard that works once the backend answers again.
TEST_F(ShipyardInPort, AFailedSyncEndsTheWaitAndLeavesTheShipyardUsable) {
    // A reference into the game's own static data: clearing it below really takes the levels away
    // from the screen, and the copy is what brings them back.
    auto& levels = App::CommonData().Shipyard.front().Levels;
    const auto allLevels = levels;
    // The card is searched for by ship at each call, because a sync may rebuild the floor. A floor
    // without the card counts as not chosen.
    const auto chosen = [&] {
        const auto card =
            std::ranges::find(yard().items, FirstFrigate, [](const auto& item) { return item->shipIndex; });
        return card != yard().items.end() && (*card)->isSelected();
    };
    const struct {
        const char* failure;
        std::function<void()> cause, mend;
        bool floorStays;  // An answer that cannot be shown leaves no floor to choose from.
    } cases[] = {
        {"no backend", [&] { StopServers(); }, [&] { StartServers(); }, true},
        {"a level that the static data lacks", [&] { levels.clear(); }, [&] { levels = allLevels; }, false},
    };
    for (const auto& [failure, cause, mend, floorStays] : cases) {
        // Clears the choice of the earlier case, so that a selected card can only come from this
        // one.
        yard().DeselectedAll();
        cause();
        yard().Sync();
        // The ship is selected while the sync is under way, so the choice depends on how that sync
        // ends.
        yard().SelectShip(FirstFrigate);
        EXPECT_TRUE(PlayUntil([&] { return !yard().isSyncing; }, 5)) << failure;
        Play(0.1);
        if (floorStays) EXPECT_TRUE(chosen()) << failure;

        mend();
        yard().Sync();
        yard().SelectShip(FirstFrigate);
        ASSERT_TRUE(PlayUntil([&] { return !yard().isSyncing; }, 5)) << failure;
        EXPECT_TRUE(PlayUntil(chosen, 1)) << failure;
        // An order that goes through is the proof that the screen still works: the list has to
        // grow by exactly one.
        const size_t placed = yard().Response()->Operations.size();
        yard().Enqueue(NewUIShipYard::WoodId);
        EXPECT_TRUE(PlayUntil([&] { return yard().Response()->Operations.size() == placed + 1; }, 5)) << failure;
    }
}

// An answer that cannot be read is a failed enqueue: it changes nothing and is not reported as money spent.
TEST_F(ShipyardInPort, AnEnqueueWhoseAnswerCannotBeReadIsNotReportedAsASpend) {
    // Answers every request with a web page where the game expects the state of the queue.
    const StubWebServer garbled([](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>Gone fishing</html>", "text/html");
    });
    const std::string backend = App::BackendServer();
    const auto before = yard().Response()->Operations.size();
    App::SetBackendServer(garbled.Url());
    yard().Enqueue(NewUIShipYard::WoodId);
    Play(0.5);
    // The address is put back before anything else is checked, so only the enqueue meets the
    // garbled answer.
    App::SetBackendServer(backend);
    EXPECT_EQ(yard().Response()->Operations.size(), before);
    App::Analytics().ForceSend();
    Play(0.2);
    std::ifstream analytics(folder.Path() / "analytics.jsonl");
    const std::string sent{std::istreambuf_iterator<char>(analytics), {}};
    // Without this guard an empty or unopened file would pass both searches below and prove
    // nothing.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.find("order/ship/"), std::string::npos);
    EXPECT_EQ(sent.find("\"enqueue\""), std::string::npos);
}

TEST(ShipyardSlot, PricesTheSkipByWholePercent) {
    // The price is the full price, 100 here, times the whole percentage of time left. Of an hour,
    // 29 min 59 s is 49.97 percent, cut to 49. More time than the whole is not capped at 100, and
    // nothing left or an overall time of zero costs nothing.
    const struct {
        TimeSpan left;
        TimeSpan overall;
        int price;
    } cases[] = {
        {TimeSpan::FromMinutes(30) - TimeSpan::FromSeconds(1), TimeSpan::FromHours(1), 49},
        {TimeSpan::FromHours(2), TimeSpan::FromHours(1), 200},
        {TimeSpan::FromSeconds(-1), TimeSpan::FromHours(1), 0},
        {TimeSpan::FromMinutes(1), TimeSpan{}, 0},
        // A hostile backend's estimates, near the longest time span there is.
        {TimeSpan::FromDays(3'000'000), TimeSpan::FromHours(1), std::numeric_limits<int>::max()},
        {TimeSpan::FromDays(-3'000'000), TimeSpan::FromHours(1), 0},
        {TimeSpan::FromDays(3'000'000), TimeSpan::FromDays(-3'000'000), 0},
    };
    for (const auto& [left, overall, price] : cases) EXPECT_EQ(NewShipYardSlot::SkipPrice(left, overall, 100), price);
}

TEST_F(ShipyardInPort, ALevelUpListsTheWaitingSlotsAndShipsItBrings) {
    NewShipyardLvlUp& popup = *yard().lvlUpWindow;
    // Level 3 brings one waiting slot beside its six ships, level 2 only ships. Level 4 brings
    // nothing, so the popup must not show, even though the same popup was open a moment before.
    const struct {
        int level;
        bool shown;
        int cells;
    } cases[] = {{2, true, 6}, {3, true, 1 + 6}, {4, false, 0}};
    for (const auto& [level, shown, cells] : cases) {
        popup.Init(yard(), level);
        EXPECT_EQ(popup.GetNode().IsActive(), shown) << level;
        if (!shown) continue;
        int live = 0;
        // Cells left from the previous level may still be children until the frame ends, so only
        // those not being destroyed are added up.
        for (Node* child : popup.itemsBox->Children()) live += !child->IsBeingDestroyed();
        EXPECT_EQ(live, cells) << level;
        Play(0.1);
    }
}

TEST_F(ShipyardInPort, TheTreeHasAColumnForEachRankJoinsRowsWhereTheirShipsRunAndPutsSilverBeforeGold) {
    App::UI().ShowTreeShipyard();
    Play(0.5);
    const UITreeShipyard& tree = *App::UI().TreeShipyard;
    // The expected shape is worked out from the static data, so the test follows the data when
    // ships are added or moved.
    int maxRank = 0;
    std::map<int, std::pair<int, int>> ranks;  // By category: the first and the last.
    for (const auto& [id, data] : App::CommonData().ShipsMap) {
        const auto* item = App::Backend().GetShipyardItemByShipId(id);
        // Only ships that are for sale for money take part; the others must not widen a category's
        // range of ranks.
        if (!item || !item->Price || item->Price->Type != "money") continue;
        maxRank = std::max(maxRank, data.Rank);
        // The first ship of a category sets both ends of its range. For later ones the insert does
        // nothing and returns the present entry, which the next line widens.
        auto [at, added] = ranks.try_emplace(static_cast<int>(data.Category), data.Rank, data.Rank);
        at->second = {std::min(at->second.first, data.Rank), std::max(at->second.second, data.Rank)};
    }
    const auto columns = tree._columnsContainer->Children();
    // Ranks 1 to the highest take one column each, and two more columns stand beside them.
    ASSERT_EQ(std::ssize(columns), maxRank + 2);
    for (Node* column : columns) {
        auto* ranked = column->Get<UITreeShipyardColumn>();
        if (!ranked) continue;
        // A column's index in the row is its rank.
        const int rank = std::ranges::find(columns, column) - columns.begin();
        for (int category = 0; category < 3; ++category) {
            const auto& row = ranked->Rows()[category];
            const auto [first, last] = ranks.at(category);
            // A row is joined to the rank before it only where its category has ships on both sides.
            EXPECT_EQ(row->FindInChildren<UITreeShipyardCategoryLinkSlot>() != nullptr,
                      rank > 1 && first <= rank && rank <= last)
                << "rank " << rank << ", category " << category;
            // Starts afresh for each row. Once a gold ship has been seen, any silver ship after it
            // in the same row is out of order.
            bool goldSeen = false;
            for (auto* card : row->FindAllInChildren<UITreeShipyardShipSlot>()) {
                // A card without a ship has no price and takes no part in the order.
                if (!card->ShipID()) continue;
                const bool gold = ShipHelper::GetPriceTypeByShip(*card->ShipID()) == ShipPriceType::Gold;
                EXPECT_FALSE(goldSeen && !gold) << "ship " << *card->ShipID();
                goldSeen |= gold;
                // Nothing comes before the first rank, so its cards have a line to the right and
                // none to the left.
                if (rank == 1)
                    EXPECT_TRUE(card->rightBackLine->GetNode().IsActive() && !card->leftBackLine->GetNode().IsActive());
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(ShipyardInPort, TheQueueIsMigratedOncePerRevision) {
    auto& preferences = engine->Get<Preferences>();
    ASSERT_NE(App::Version().revnum, 0);
    int called = 0;
    // The callback is counted only after time has played, and the revision is stored by then. That
    // stored number is what lets the second call pass without asking.
    NewUIShipYard::Migrate([&] { ++called; });
    Play(0.5);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(preferences.GetInt("MigratedBy"), App::Version().revnum);

    StopServers();  // A second call for the same revision asks nothing.
    NewUIShipYard::Migrate([&] { ++called; });
    // No time is played after the second call, so with the servers down the callback has to have
    // run within the call itself.
    EXPECT_EQ(called, 2);
}

struct ShipyardShapes : testing::TestWithParam<glm::ivec2>, WholeGame {
    // The engine is put together by hand so that a display of the tested size exists before the
    // game starts and lays out its first screen. The preferences and the finished tutorial are
    // also written before the start, so that the game finds them on its way to the port.
    void SetUp() override {
        engine.emplace(EngineOptions{.dataDir = folder.Path(), .clock = &clock, .seed = 1});
        engine->Emplace<Display>(DisplayOptions{.width = GetParam().x, .height = GetParam().y});
        engine->Get<Preferences>().SetString("terms_of_use_accepted", "true");
        engine->Get<Preferences>().SetInt("GoogleLoginDontShowMore", 1);
        TutorialProgress().SetCurrentStep(TutorialEnums::Finished);
        RegisterContent(*engine);
        StartGame({.backendUrl = BackendUrl()});
        ASSERT_TRUE(ReachPort());
        Play(0.5);
        ClosePopups();
    }
};

// On a screen taller than 16:9 the tree's rows share its height down to the foot of the view, and the lines between
// the rows still meet.
TEST_P(ShipyardShapes, TheTreesRowsShareTheScreensHeightAndStayJoined) {
    App::UI().ShowTreeShipyard();
    Play(0.5);
    const UITreeShipyard& tree = *App::UI().TreeShipyard;
    // The parent of the columns is the window they are seen through, so its rectangle is the
    // height that the rows have to share.
    const Rect view = RectTransform::Of(*tree._columnsContainer->Parent()).ScreenRect();
    for (Node* column : tree._columnsContainer->Children()) {
        auto* ranked = column->Get<UITreeShipyardColumn>();
        // Columns that hold no ranked rows are passed over.
        if (!ranked) continue;
        const Rect heavy = RectTransform::Of(*ranked->Rows()[2]).ScreenRect();
        // Heights grow upwards, so y is a rectangle's lower edge. The lowest row may end at most a
        // tenth of the view above its foot.
        EXPECT_LT(heavy.y - view.y, 0.1f * view.height) << column->Name();
        for (const auto& row : ranked->Rows()) {
            const Rect rowRect = RectTransform::Of(*row).ScreenRect();
            for (auto* link : row->FindAllInChildren<UITreeShipyardCategoryLinkSlot>()) {
                const Rect up = RectTransform::Of(link->_upLinkLine->GetNode()).ScreenRect();
                // The upward line has to reach the top edge of its own row, where the row above
                // begins. If a taller row left the line at its old length, a gap would open here.
                EXPECT_NEAR(up.Max().y, rowRect.Max().y, 1.f);
            }
        }
    }
}

// The slipways, the waiting orders and the ships to build show whole slots where their rows start: none of them, and
// none of their labels such as a locked slot's level, is cut by the panel's edge.
TEST_P(ShipyardShapes, TheShelvesShowWholeSlotsAtTheirStart) {
    App::UI().ShowNewShipYard();
    Play(0.5);
    const NewUIShipYard& yard = *App::UI().NewUiShipYard;
    // Matching against an empty list makes a failure print the texts that are cut, not merely that
    // there are some.
    EXPECT_THAT(TextsCutByScrolling(*yard.parentForProductionSlots), testing::IsEmpty());
    EXPECT_THAT(TextsCutByScrolling(*yard.parentForQueueSlots), testing::IsEmpty());
    EXPECT_THAT(TextsCutByScrolling(*yard.parentForAllShipsSlots), testing::IsEmpty());
}

// Runs each test of the fixture once for every entry of ScreenShapes, with a new game each time.
INSTANTIATE_TEST_SUITE_P(EveryShape, ShipyardShapes, testing::ValuesIn(ScreenShapes));

}  // namespace
