/*
 * Plays whole battles between scripted clients and a room server that runs in the test, with a
 * fake backend that collects the results. Clients join, StartBattle() brings them into the fight,
 * and Sink() or a skip of the server's clock ends it; Until() then waits for the events or results
 * this must lead to. Most tests check both what the players were told and what was stored, since
 * the two have to agree. Ships are known by number: Ann's is 1 and Bob's 2, while 3 and 4 are the
 * bots.
 */
#include "RoomServerFixture.h"
#include "support/LossyRelay.h"

namespace Server {
namespace {

using namespace Contracts;
using namespace Rooms;
using testing::ElementsAre;
using testing::SizeIs;

class OnlineBattle : public RoomServerFixture {
protected:
    /// Bob and his bot win, and each player is told and stored once. Ann's client, the master, fires for the bot.
    void ExpectBobToWin() {
        // Ships 1 and 3 make up the losing side, so the battle is decided once both are sunk.
        Sink(bob, 2, 3);
        Sink(ann, 4, 1);
        Until([&] { return ann.Heard<LeaveEvent>().size() == 2 && bob.Heard<LeaveEvent>().size() == 2; });
        for (const ScriptedPlayer* player : {&ann, &bob}) {
            // Each client hears two finishes, one for either player, and both clients must be told
            // the same winner.
            ASSERT_THAT(player->Heard<FinishEvent>(), SizeIs(2));
            for (const FinishEvent& finish : player->Heard<FinishEvent>()) EXPECT_EQ(finish.Win, finish.PlayerId == 2);
            ASSERT_THAT(backend.ResultsOf(player->name), SizeIs(1));
            EXPECT_EQ(backend.ResultsOf(player->name)[0].Statistics.Win, player == &bob);
        }
    }

    // The numbers 1 and 2 in the tests rest on Ann joining before Bob.
    ScriptedPlayer& ann = Add("ann");
    ScriptedPlayer& bob = Add("bob");
};

TEST_F(OnlineBattle, TwoPlayersAndTwoBotsFightToTheSameOutcome) {
    Join(ann);
    Join(bob);
    StartBattle(ann, bob);
    for (const ScriptedPlayer* player : {&ann, &bob}) {
        EXPECT_THAT(player->Heard<GatheringEvent>(), SizeIs(1));
        for (const ChosenEvent& choice : player->Heard<ChosenEvent>()) EXPECT_EQ(choice.PlayerId, player->Id());
    }

    // One value of each kind, the empty one included, to show that the types survive the way
    // through the server.
    const PropertyList arguments{Vec3{1, 2, 3}, 300, 0.5f, true, std::string("x"), {}};
    // Ann calls it for a bot's ship, and her own copy must get the call just as Bob's does,
    // exactly once.
    ann.ShipOf(3)->view->Rpc("Fire", arguments);
    Settle(ann, bob);
    for (const ScriptedPlayer* player : {&ann, &bob}) {
        EXPECT_THAT(player->ShipOf(3)->calls, ElementsAre(TestObject::Call{"Fire", arguments, 1}));
    }

    ExpectBobToWin();
    serverClock.Skip(11);
    Until([&] { return server->RoomCount() == 0; });
    EXPECT_FALSE(ann.failure || bob.failure) << "they are still looking at their rewards";
    serverClock.Skip(60);
    const std::int64_t later = clock.Milliseconds();
    // Gives a disconnect time to arrive: the server's clock has jumped, but messages still take
    // real frames to reach the clients.
    Until([&] { return clock.Milliseconds() - later > 300; });
    EXPECT_FALSE(ann.failure || bob.failure) << "for as long as they like";
}

TEST_F(OnlineBattle, GoesOnWhenTheMasterDies) {
    backend.settings->BattleBotSettings = {.friendsParameters = {.spawnParameters = {{1, 1}}},
                                           .respawnAbilityRule = {{ShipCategory::Light, ShipCategory::Heavy}}};
    Join(ann);
    Join(bob);
    StartBattle(ann, bob);
    // The new master has to ask for the bot's ship itself, as Ann's client held it until now.
    bob.client.MasterClientSwitched.Add(*this, [&] { bob.ShipOf(4)->view->RequestOwnership(); });

    // Ann goes silent but does not disconnect until further down, so the server has to notice her
    // silence and hand her role to Bob.
    frozen = &ann;
    Sink(bob, 2, 3);
    Until([&] { return bob.client.IsMasterClient(); });
    // Bob is settled against himself because Ann no longer answers.
    Settle(bob, bob);
    EXPECT_TRUE(bob.ShipOf(4)->view->IsMine());
    EXPECT_THAT(bob.Heard<SpawnEvent>(), SizeIs(4 + 2)) << "the bot that came back meanwhile is announced again";

    ann.client.Disconnect();
    Until([&] { return !bob.Heard<LeaveEvent>().empty(); });
    Sink(bob, 4, 3);
    Until([&] { return !backend.ResultsOf("bob").empty(); });
    EXPECT_TRUE(backend.ResultsOf("bob")[0].Statistics.Win);
    // Leaving early does not cost Ann her result, nor does it store a second one.
    EXPECT_THAT(backend.ResultsOf("ann"), SizeIs(1));
}

TEST_F(OnlineBattle, AServerThatKeepsBattlesShortEndsThemOnTheClockItShows) {
    serverOptions.maxMatchSeconds = 30;
    // Both clients ask for 600 seconds, and the room must show the server's 30 instead, so that
    // the clock on screen is the one that ends the battle.
    for (ScriptedPlayer* player : {&ann, &bob}) player->room.Properties.Set("MatchTime", 600);
    Join(ann);
    Join(bob);
    StartBattle(ann, bob);
    for (const ScriptedPlayer* player : {&ann, &bob})
        EXPECT_EQ(player->client.CurrentRoom()->Properties.Get<int>("MatchTime"), 30);

    serverClock.Skip(29);
    Settle(ann, bob);
    EXPECT_THAT(ann.Heard<FinishEvent>(), SizeIs(0));
    // 29 seconds were too few; 31 are past the limit of 30, and no ship needs to sink.
    serverClock.Skip(2);
    Until([&] { return ann.Heard<FinishEvent>().size() == 2 && bob.Heard<FinishEvent>().size() == 2; });
    for (const ScriptedPlayer* player : {&ann, &bob}) EXPECT_THAT(backend.ResultsOf(player->name), SizeIs(1));
}

// A result that the room server could not keep where it outlives the server (its folder cannot be written) is safe
// only once the backend has stored it: until then the players are not told that the battle is over, so that a server
// killed meanwhile has shown no reward that it then loses.
TEST_F(OnlineBattle, TellsTheFinishOnlyOnceAResultThatCouldNotBeKeptIsStored) {
    serverOptions.maxMatchSeconds = 30;
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        FakeBattleBackend slow;
        slow.keepsResults = kept;
        // Results reach this backend but are not answered until AnswerResults(), which holds the
        // server at the moment between sending and storing.
        slow.holdsResults = true;
        roomBackend = &slow;
        // Drops the server of the round before, so that this round's battle runs against `slow`.
        server.reset();
        ScriptedPlayer& cid = Add(kept ? "cid" : "dee");
        ScriptedPlayer& eve = Add(kept ? "eve" : "fay");
        Join(cid);
        Join(eve);
        StartBattle(cid, eve);
        serverClock.Skip(31);
        Until([&] { return slow.ResultsOf(cid.name).size() == 1 && slow.ResultsOf(eve.name).size() == 1; });
        // Settling in both directions lets any finish already sent arrive, so that a count of 0
        // means it was held back and not merely late.
        Settle(cid, eve);
        Settle(eve, cid);
        EXPECT_THAT(cid.Heard<FinishEvent>(), SizeIs(kept ? 2 : 0));
        EXPECT_THAT(eve.Heard<FinishEvent>(), SizeIs(kept ? 2 : 0));
        slow.AnswerResults();
        Until([&] { return cid.Heard<FinishEvent>().size() == 2 && eve.Heard<FinishEvent>().size() == 2; });
        Until([&] { return cid.Heard<LeaveEvent>().size() == 2; });
        cid.client.Disconnect();
        eve.client.Disconnect();
        // The server goes before `slow` leaves its scope, and the pointer is cleared after it, so
        // nothing is left that refers to the destroyed backend.
        server.reset();
        roomBackend = nullptr;
    }
}

TEST_F(OnlineBattle, AServerSetUpForATestChoosesTheMapAndDisarmsTheBots) {
    serverOptions.test = {.map = 3, .harmlessBots = true};
    ann.room.Properties.Set("map", 1);
    Join(ann);
    Join(bob);
    StartBattle(ann, bob);
    for (const ScriptedPlayer* player : {&ann, &bob}) {
        EXPECT_EQ(player->client.CurrentRoom()->Properties.Get<int>("map"), 3);
        ASSERT_THAT(player->Heard<SpawnEvent>(), SizeIs(4));
        for (const SpawnEvent& spawn : player->Heard<SpawnEvent>()) {
            SCOPED_TRACE(spawn.PlayerId);
            // The players joined first and hold 1 and 2. The comparisons below work both ways:
            // bots must do no damage, and players must still do some.
            const bool bot = spawn.PlayerId > 2;
            EXPECT_EQ(spawn.Data->Main.Damage == 0, bot);
            EXPECT_EQ(spawn.Data->Support.Damage == 0, bot);
            EXPECT_GT(spawn.Data->Hull.Health, 0);
        }
    }
}

TEST_F(OnlineBattle, StaysPlayableOverASlowLossyLine) {
    // Ann's course, Bob's smoothing, the server's time and the line's delay all move on by one step a frame, so that a
    // frame that a busy machine stalls counts for no more than any other: what is judged is the copy, not the machine.
    clock.StepEachFrame(20);
    LossyRelay relay(Port(), 150, 0.05f, clock);
    // The relay has no thread of its own here; it passes packets on only when it is pumped, once a
    // frame.
    EachFrame.Add(*this, [&] { relay.Pump(); });
    Join(ann);
    bob.Connect(relay.Port());
    StartBattle(ann, bob);

    // Ann sails a tight circle at 15 m/s. Bob's copy of her ship knows no steering, and only coasts.
    const std::int64_t start = clock.Milliseconds();
    const auto seconds = [&] { return static_cast<float>(clock.Milliseconds() - start) / 1000; };
    // A circle of radius 60 turned at a quarter radian a second, which is where the 15 m/s come
    // from: 60 / 4. The velocity is the derivative of the position, so that coasting along it is
    // right for a moment and then drifts off the curve.
    const auto course = [](float time) {
        const float angle = time / 4;
        return Motion{Vec2{-std::cos(angle), std::sin(angle)} * 60.f, angle * Math::Rad2Deg,
                      Vec2{std::sin(angle), std::cos(angle)} * 15.f};
    };
    Motion copy;
    std::vector<float> errors;
    const Subscription sailing = EachFrame.Subscribe([&, last = 0.f]() mutable {
        const float now = seconds();
        // exchange() stores the present time and returns that of the last frame, so `step` is the
        // time between the two.
        const float step = now - std::exchange(last, now);
        ann.ShipOf(1)->stateToSend = ObjectState{{3, 1.f}, course(now)};
        // The copy first coasts on its last velocity and is then corrected by the view. When
        // SmoothMotion() has nothing to give, the coasted motion stands.
        copy.position += copy.velocity * step;
        copy = bob.ShipOf(1)->view->SmoothMotion(copy, step).value_or(copy);
        // The first 1.5 seconds are left out, while the copy still has to come from its default
        // position to the circle.
        if (now > 1.5f) errors.push_back(glm::distance(copy.position, course(now).position));
    });
    Until([&] { return seconds() > 5; });

    // Frames of 20 ms from 1.52 to 5.00 seconds: (5000 - 1520) / 20 + 1 = 175. Another count would
    // mean that the clock did not move by its fixed step.
    ASSERT_THAT(errors, SizeIs(175));
    const float worstError = std::ranges::max(errors);
    RecordProperty("metres_apart", fmt::to_string(worstError));
    EXPECT_LT(worstError, 3);
    // DeltaAngle() measures the short way round, so that 359 and 1 degrees are 2 apart.
    EXPECT_NEAR(Math::DeltaAngle(copy.yaw, course(seconds()).yaw), 0, 10);
    EXPECT_EQ(bob.ShipOf(1)->receivedValues, (PropertyList{3, 1.f}));
    EXPECT_GT(bob.client.GetPing(), 250);
    ExpectBobToWin();
}

}  // namespace
}  // namespace Server
