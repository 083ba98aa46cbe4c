/*
 * Drives the shipyard's queue through the backend's api/Queue routes as a player would, moving a
 * manual clock to let jobs finish. A job is enqueued, runs or waits for a slot, is completed by
 * time or by a skip, and gives its reward when it is dequeued. The fixture turns an answer other
 * than 200 into a thrown Refusal, so the tests state what is refused with EXPECT_THROW. Prices,
 * delays and limits are mostly read from the shared catalogue rather than written out.
 */
#include "server/rest/BackendFixture.h"

namespace Server {
namespace {

using enum QueueOperationState;

class Shipyard : public BackendFixture {
protected:
    // Any status but 200 becomes the same Refusal::Conflict, so a test that expects a throw does
    // not tell one kind of refusal from another; the answer's body is kept as its text.
    QueueResponse Call(const std::string& path) {
        const auto answer = player.Post("api/Queue/" + path);
        if (answer.status != 200) throw Refusal(Refusal::Conflict, answer.body);
        return Json::Deserialize<QueueResponse>(answer.body);
    }
    QueueResponse Call(Guid id, const char* operation) { return Call(id.ToString() + "/" + operation); }

    // Syncs with the server each time, so the states are those at the clock's present time, in the
    // order of the queue.
    std::vector<QueueOperationState> States() {
        std::vector<QueueOperationState> states;
        for (const auto& operation : Call("sync").Operations) states.push_back(operation.State);
        return states;
    }

    // The predicate gets null for a job that does not build ship parts, so it must check before it
    // reads. The result is dereferenced unchecked: at least one job in the catalogue has to match.
    const WoodResponse& FindJob(std::function<bool(const SparePartResponse*)> wanted) {
        return **std::ranges::find_if(
            yard.Woods, [&](auto& job) { return wanted(dynamic_cast<const SparePartResponse*>(job.get())); });
    }

    // Must stay above the two jobs below, since members are initialised in order and FindJob()
    // reads `yard`.
    const ShipyardResponse& yard = common.Shipyard.at(0);
    const WoodResponse& wood = FindJob([](auto* parts) { return !parts; });
    const WoodResponse& tutorialShip = FindJob([](auto* parts) { return parts && parts->ShipId == 24; });
};

TEST_F(Shipyard, JobsFollowEachOtherWhileThePlayerIsAway) {
    const int silver = Call("sync").Silver;
    Call(wood.Id, "enqueue");
    // Both jobs are paid for when they are placed, the waiting one included.
    EXPECT_EQ(Call(wood.Id, "enqueue").Silver, silver - 2 * wood.StartPrice.Value);
    EXPECT_EQ(States(), (std::vector{InProgress, Pending}));

    clock.Skip(wood.DelayTime + TimeSpan::FromSeconds(10));
    const auto queue = Call("sync");
    EXPECT_EQ(States(), (std::vector{Complete, InProgress}));
    // The second job started when the first ended, not at this sync: 10 of its seconds have
    // already passed.
    EXPECT_EQ(queue.Operations[1].Estimated, wood.DelayTime - TimeSpan::FromSeconds(10));
    EXPECT_THROW(Call(queue.Operations[1].OperationId, "dequeue"), Refusal);
    EXPECT_GT(Call(queue.Operations[0].OperationId, "dequeue").Woods, queue.Woods);
    EXPECT_THROW(Call(queue.Operations[0].OperationId, "dequeue"), Refusal);
}

TEST_F(Shipyard, ASkipCostsWhatTheSlotShowsAndAFinishedShipIsAnnouncedOnce) {
    const auto placed = Call(tutorialShip.Id, "enqueue");
    const Guid operation = placed.Operations.at(0).OperationId;
    EXPECT_THROW(Call(tutorialShip.Id, "enqueue"), Refusal);

    clock.Skip(tutorialShip.DelayTime - TimeSpan::FromSeconds(1));
    const auto skipped = Call(operation, "skipByGold");
    // With a single second left the skip is free.
    EXPECT_EQ(skipped.Gold, placed.Gold);
    EXPECT_EQ(States(), std::vector{Complete});
    EXPECT_EQ(Call(operation, "dequeue").ShipId, 24);
    // The ship was announced by the time it was taken, and a later sync must not announce it
    // again.
    EXPECT_FALSE(Call("sync").ShipPurchased);
    EXPECT_TRUE(player.State().Ships.contains(24));

    const auto half = Call(wood.Id, "enqueue");
    // Leaves one second more than half of the delay, so the price should be about half of the full
    // one. The tolerance of 0.5 allows for rounding to whole gold: a full price of 9 may give 4 or
    // 5.
    clock.Skip(TimeSpan{wood.DelayTime.ticks / 2} - TimeSpan::FromSeconds(1));
    EXPECT_NEAR(half.Gold - Call(half.Operations.at(0).OperationId, "skipByGold").Gold,
                yard.SkipConfig.GoldForBuySkip / 2.0, 0.5);
}

TEST_F(Shipyard, AVideoSkipUsesUpAViewAndIsRefusedWhenNoneAreLeft) {
    const auto views = [&] {
        return JsonValue::Parse(player.Post("api/player/adv").body).Find("advDailyViews").AsInteger();
    };
    const auto before = views();
    ASSERT_GT(before, 0);
    const Guid first = Call(wood.Id, "enqueue").Operations.at(0).OperationId;
    const auto skipped = Call(first, "skipByAdv");
    // A skipped job is finished but stays in the queue, listed once, until it is dequeued.
    EXPECT_EQ(std::ranges::count(skipped.Operations, first, &OperationState::OperationId), 1);
    EXPECT_EQ(States(), std::vector{Complete});
    EXPECT_EQ(views(), before - 1);

    Call(first, "dequeue");
    // Uses up the remaining views: with 3 at first, one went above and this runs twice. Each job
    // is taken before the next is placed, so at(0) is the new one.
    for (int left = before - 1; left > 0; --left) {
        const Guid job = Call(wood.Id, "enqueue").Operations.at(0).OperationId;
        Call(job, "skipByAdv");
        Call(job, "dequeue");
    }
    const Guid last = Call(wood.Id, "enqueue").Operations.at(0).OperationId;
    EXPECT_THROW(Call(last, "skipByAdv"), Refusal);
    // The refused skip leaves the job running.
    EXPECT_EQ(States(), std::vector{InProgress});
}

TEST_F(Shipyard, TakenJobsGrantTheirRewardsAndALevelItsOwn) {
    const int gold = Call("sync").Gold;
    const auto& second = yard.Levels.at(1);
    int woods = 0;
    QueueResponse queue;
    while ((queue = Call("sync")).Level == 1) {
        const Guid job = Call(wood.Id, "enqueue").Operations.back().OperationId;
        clock.Skip(wood.DelayTime);
        queue = Call(job, "dequeue");
        EXPECT_TRUE(
            std::ranges::none_of(queue.Operations, [&](auto& operation) { return operation.OperationId == job; }));
        ++woods;
    }
    // Holds because the player starts without any wood and spends none here.
    EXPECT_EQ(queue.Woods, woods * wood.Rewards.at(0).Value);
    EXPECT_EQ(queue.Level, second.Level);
    EXPECT_EQ(queue.Gold, gold + second.Rewards.at(0).Value);
    EXPECT_EQ(player.State().Money.Gold, queue.Gold);
}

TEST_F(Shipyard, AJobOutlastsItsRentedSlot) {
    Call("rentSlot");
    // One second of the rent is left, enough to start a second job beside the first. Two seconds
    // later the rent has been over for one, and the job goes on, marked as FromEndedSlot.
    clock.Skip(yard.RentSlotConfig.RentTime - TimeSpan::FromSeconds(1));
    Call(wood.Id, "enqueue");
    Call(wood.Id, "enqueue");
    EXPECT_EQ(States(), (std::vector{InProgress, InProgress}));
    clock.Skip(TimeSpan::FromSeconds(2));
    EXPECT_EQ(States(), (std::vector{InProgress, FromEndedSlot}));
}

TEST_F(Shipyard, RefusesLockedShipsAndAFullQueue) {
    EXPECT_THROW(Call(FindJob([](auto* parts) { return parts && parts->Level > 1; }).Id, "enqueue"), Refusal);
    // Places WaitQueueLimit + 1 jobs, one that runs and the rest waiting: a limit of 2 gives 3.
    for (int slot = Call("sync").WaitQueueLimit; slot >= 0; --slot) Call(wood.Id, "enqueue");
    EXPECT_THROW(Call(wood.Id, "enqueue"), Refusal);
    Call("buySlot");
    EXPECT_NO_THROW(Call(wood.Id, "enqueue"));
}

TEST_F(Shipyard, BoughtPartsCompleteAShip) {
    const int ship = common.SparePartPrices.back().ShipId;
    int packs = 0, announced = 0;
    // Buys until the backend refuses, and `packs` counts only the accepted purchases. The cap of
    // 100 ends the loop if no refusal ever comes.
    for (Response answer;
         packs < 100 && (answer = player.Post(fmt::format("api/Queue/{}/buySparePart", ship))).status == 200; ++packs) {
        announced += Json::Deserialize<BuySparePartResponse>(answer.body).ShipPurchased;
    }
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(player.State().Ships.contains(ship));
    // The refused purchase must have cost nothing, as it is not among `packs`.
    EXPECT_EQ(player.State().Money.Gold, 100'000 - packs * common.SparePartPrices.back().SizeByGold.first);
}

}  // namespace
}  // namespace Server
