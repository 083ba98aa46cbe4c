/*
 * Tests that lead one battle room through its states, from the gathering of players to ship
 * choice, loading, play and finish, and check what it sends, stores and logs on the way. Pass
 * moves the battle's time on by seconds, Receive hands in a message from a numbered player, and
 * Sink takes the attacker first and its target second. Reach brings a room to a given state with a
 * given number of players, which spares a test the steps it is not about. Bots fill the seats that
 * players leave empty and take the ids after theirs.
 */
#include <gmock/gmock.h>

#include "support/TestBattle.h"

namespace Moravel::Plugin {
namespace {

using namespace BattleFixtures;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(RoomStates, OnePlayerAndNineBotsFightToAVictory) {
    TestBattle battle(MakeSettings(10));
    battle.Pass(2);
    battle.Receive(1, EnteredOperation{});
    // The entry came at second 2 of 10, hence the 8 seconds in its message. The gathering then
    // runs a full 10 seconds from that entry: 9 more do not end it, and the tenth does.
    EXPECT_EQ(battle.Sent<GatheringEvent>().at(0).LeftTime, 8);
    battle.Pass(9);
    EXPECT_EQ(battle.State(), GameState::Initialize) << "an entry starts the timer again";
    battle.Pass(1);
    EXPECT_EQ(battle.Sent<ChosenEvent>().at(0).AvailableShips, (Bytes{11, 12, 13}));

    battle.Receive(1, ChosenOperation{.ChosenShipId = 12});
    ASSERT_EQ(battle.State(), GameState::Spawning);
    EXPECT_THAT(battle.Sent<SpawnEvent>(), SizeIs(10));
    EXPECT_EQ(battle.Sent<SpawnEvent>().at(0).Position, (Position{12, -3}));
    EXPECT_EQ(battle.Sent<SpawnEvent>().at(4).Position, (Position{400, 400}));
    // The list holds ship ids, and an id that several ships share stands in it once: ten ships
    // give four ids, with the player's choice 12 first.
    EXPECT_THAT(battle.Sent<LoadingEvent>().at(0).Ships, ElementsAre(12, 101, 102, 100));

    battle.Receive(1, ReadyOperation{});
    EXPECT_EQ(battle.Sent<StartEvent>().at(0).Bots, (Bytes{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    battle.Pass(3);
    ASSERT_EQ(battle.State(), GameState::Playing);

    // Player 1 is on the other side, so sinking the whole of TeamA wins the battle. The finish
    // comes with the last of these ships and does not wait for the time to run out.
    for (const int enemy : battle.Members(Team::TeamA)) battle.Sink(1, enemy);
    ASSERT_EQ(battle.State(), GameState::Finishing);
    EXPECT_TRUE(battle.Sent<FinishEvent>().at(0).Win);
    ASSERT_THAT(battle.results[1], SizeIs(1));
    EXPECT_EQ(Serialize(battle.results[1][0]), Serialize(BattleResult{{12, 2, {true, 5, 2250}}, {2}, {2, 2, 1}, {}}));

    const auto winds = battle.Sent<WindStartEvent>();
    ASSERT_THAT(winds, SizeIs(2));
    // ZAxis must be the remainder of XAxis by 180 with its sign turned: an XAxis of 200 leaves 20
    // and calls for a ZAxis of -20.
    EXPECT_EQ(winds[0].XAxis % 180 + winds[0].ZAxis, 0);
    battle.events.clear();
    // A battle left to itself ends within 603 seconds of its start message, so 700 would expose a
    // timer that outlives the finish.
    battle.Pass(700);
    EXPECT_THAT(battle.events, IsEmpty());
}

TEST(RoomStates, AnEntrySentAgainDoesNotHoldTheGathering) {
    TestBattle battle(MakeSettings(10));
    battle.Receive(1, EnteredOperation{});
    // Nine repeats, one a second, and then the tenth second. If a repeat started the timer again
    // as a first entry does, the room would still be gathering, and a repeat that was answered
    // would show as a second GatheringEvent.
    for (int second = 1; second < 10; ++second) {
        battle.Pass(1);
        battle.Receive(1, EnteredOperation{});
    }
    battle.Pass(1);
    EXPECT_EQ(battle.State(), GameState::ChoseShip);
    EXPECT_THAT(battle.Sent<GatheringEvent>(), SizeIs(1));
}

TEST(RoomStates, SeveralPlayersEachGetTheirOwnOutcomeOnce) {
    TestBattle battle(MakeSettings(4));
    battle.Reach(GameState::Playing, 3);
    ASSERT_THAT(battle.Members(Team::TeamA), ElementsAre(2, 4));

    battle.Sink(2, 1);
    EXPECT_THAT(battle.results[1], SizeIs(1)) << "stored as the last ship goes down";
    battle.Sink(3, 2);
    battle.Sink(4, 3);

    ASSERT_EQ(battle.State(), GameState::Finishing);
    // Player 2 went down as well but wins, since bot 4 on the same side is still afloat when 1 and
    // 3 are gone.
    for (const FinishEvent& finish : battle.Sent<FinishEvent>()) EXPECT_EQ(finish.Win, finish.PlayerId == 2);
    EXPECT_THAT(battle.Sent<LeaveEvent>(), SizeIs(3));
    for (const int actor : {1, 2, 3}) EXPECT_THAT(battle.results[actor], SizeIs(1));
}

TEST(RoomStates, APlayerWhoLeavesAsTheLastShipOfTheSideSinksEndsTheBattle) {
    TestBattle battle(MakeSettings(2));
    battle.Reach(GameState::Playing, 1);
    // The hook runs inside the sending of the DestroyEvent, so player 1 is gone while the room is
    // still handling the sinking. The steps after the send must cope with that, and still store
    // one result and end the battle.
    battle.onSend = [&](const ServerEvent& event) {
        const auto* sinking = std::get_if<DestroyEvent>(&event);
        if (sinking && sinking->TargetPlayerId == 1) battle.rules.Players().LeaveInfo(1);
    };
    battle.Sink(2, 1);
    EXPECT_EQ(battle.State(), GameState::Finishing);
    EXPECT_THAT(battle.results[1], SizeIs(1));
}

TEST(RoomStates, AShipLeftOnTheMapStopsNeitherTheFinishNorTheTimers) {
    TestBattle battle(MakeSettings(2));
    battle.Reach(GameState::Playing, 1);
    // Id 77 belongs to no participant, and its ship stays on the map to the end. A finish that
    // waited for an empty map would hang here.
    battle.rules.World().Map.AddPlayer(77, {});
    battle.Pass(700);
    ASSERT_EQ(battle.State(), GameState::Finishing);
    EXPECT_THAT(battle.log, Contains("1 ships are left on the map after the battle"));
    EXPECT_THAT(battle.Sent<FinishEvent>(), SizeIs(1));

    battle.events.clear();
    battle.Pass(700);
    EXPECT_THAT(battle.events, IsEmpty()) << "no wind after the battle";
}

TEST(RoomStates, ATieIsALossForAll) {
    TestBattle battle(MakeSettings(4));
    battle.Reach(GameState::Finishing, 2);
    // The count is checked first, as the loop below would pass on an empty list.
    ASSERT_THAT(battle.Sent<FinishEvent>(), SizeIs(2));
    for (const FinishEvent& finish : battle.Sent<FinishEvent>()) EXPECT_FALSE(finish.Win);
}

TEST(RoomStates, AFullRoomCountsAsManyChoicesAsItHasPlayers) {
    // The second entry fills the room, which goes to the choice without an offer.
    const std::vector<std::pair<int, int>> cases[] = {
        {{1, 12}, {1, 13}},  // Two choices by one player of two.
        {{2, 99}, {1, 12}},  // A choice of a ship that the player lacks fails, and counts.
    };
    for (const auto& choices : cases) {
        TestBattle battle(MakeSettings(2));
        battle.input = [] { return MakeInput(3); };
        battle.Receive(1, EnteredOperation{});
        battle.Receive(2, EnteredOperation{});
        ASSERT_EQ(battle.State(), GameState::ChoseShip);
        EXPECT_THAT(battle.Sent<ChosenEvent>(), IsEmpty());

        // In the first case player 1 answers twice, and the room moves on although player 2 never
        // chose. In the second, 99 is refused but counts as one of the two, so the valid 12
        // completes the pair. Either way player 2 has no valid choice and sails 11.
        battle.Receive(choices[0].first, ChosenOperation{.ChosenShipId = std::uint8_t(choices[0].second)});
        EXPECT_EQ(battle.State(), GameState::ChoseShip);
        battle.Receive(choices[1].first, ChosenOperation{.ChosenShipId = std::uint8_t(choices[1].second)});
        EXPECT_EQ(battle.State(), GameState::Spawning) << choices[0].second;
        EXPECT_EQ(battle.Entity(2).Ship->Id, 11) << "the first ship of its entry";
    }

    TestBattle battle(MakeSettings(2));
    battle.input = [] { return MakeInput(3); };
    battle.Receive(1, EnteredOperation{});
    battle.Receive(2, EnteredOperation{});
    battle.Receive(1, ChosenOperation{.ChosenShipId = 12});
    // One choice of two does not move the room on, so the time limit does. The last ChosenEvent
    // then names the silent player 2, with no time left.
    battle.Pass(15);
    EXPECT_EQ(battle.State(), GameState::Spawning);
    EXPECT_EQ(battle.Entity(2).Ship->Id, 11);
    EXPECT_EQ(battle.Sent<ChosenEvent>().back().LeftTime, 0);
    EXPECT_EQ(battle.Sent<ChosenEvent>().back().PlayerId, 2);
}

TEST(RoomStates, ABotTakesOverFromASlowLoaderAndCountsOnce) {
    TestBattle battle(MakeSettings(2));
    battle.Reach(GameState::Spawning, 2);
    battle.Receive(1, ReadyOperation{});
    // Player 2 never reports ready, and after 15 seconds a bot takes the seat with the same id and
    // ship.
    battle.Pass(15);
    EXPECT_THAT(battle.log, Contains("remove 2: Loading timeout"));
    EXPECT_EQ(battle.Sent<StartEvent>().at(0).Bots, Bytes{2});
    EXPECT_EQ(battle.Entity(2).Ship->Id, 11);

    // Three seconds pass before play, as in the first test, which leaves 600 for play itself.
    battle.Pass(603);
    ASSERT_THAT(battle.Sent<FinishEvent>(), SizeIs(2));
    EXPECT_FALSE(battle.Sent<FinishEvent>()[1].Win) << "one against one is a tie";
    EXPECT_THAT(battle.results[2], IsEmpty());
}

TEST(RoomStates, ARoomThatEveryoneLeftGathersAgain) {
    TestBattle battle(MakeSettings(4));
    battle.Reach(GameState::ChoseShip, 1);
    battle.rules.Players().LeaveInfo(1);
    // With nobody left to choose, the end of the choice time must lead back to gathering and not
    // on to a battle of bots. The second Reach then runs a whole battle in the same room.
    battle.Pass(15);
    ASSERT_EQ(battle.State(), GameState::Gathering);

    battle.Reach(GameState::Finishing, 2);
    EXPECT_THAT(battle.log, Contains("open 0"));
    EXPECT_THAT(battle.Sent<FinishEvent>(), SizeIs(2));
}

TEST(RoomStates, ASunkPlayerChoosesAgainOrIsChosenFor) {
    TestBattle battle(MakeSettings(2));
    battle.input = [] { return MakeInput(3); };
    battle.Reach(GameState::Playing, 1);

    battle.Sink(2, 1);
    EXPECT_EQ(battle.Sent<ChosenEvent>().back().AvailableShips, (Bytes{12, 13}));
    battle.Receive(1, ChosenOperation{.ChosenShipId = 13});
    battle.Pass(30);
    EXPECT_EQ(battle.Entity(1).Ship->Id, 13);

    battle.Sink(2, 1);
    // This time the offer goes unanswered. After 20 seconds the player is still out, and at 21 the
    // room spawns 12, the one ship left after 11 and 13. Nothing is in reserve then, so the next
    // sinking ends the battle.
    battle.Pass(20);
    EXPECT_FALSE(battle.Entity(1).IsAlive);
    battle.Pass(1);
    EXPECT_EQ(battle.Sent<SpawnEvent>().back().Data->Id, 12);
    EXPECT_EQ(battle.Sent<ChosenEvent>().back().EstimatedShipCount, 0);

    battle.Sink(2, 1);
    EXPECT_EQ(battle.State(), GameState::Finishing);
}

TEST(RoomStates, AShipIsChosenDuringPlayOnlyWhenASinkingOffersIt) {
    for (const int ships : {3, 1}) {
        TestBattle battle(MakeSettings(2));
        battle.input = [ships] { return MakeInput(ships); };
        battle.Reach(GameState::Playing, 1);
        const Actor& actor = *battle.rules.Players().TryGetActor(1);
        const int spawns = actor.AvailableSpawns();
        battle.Pass(6);
        battle.Receive(1, Shot(2));
        // Player 1 reports the shot and the hit of bot 2. The damage matters: a ship wrongly
        // spawned anew would show by its hull, while an untouched hull would hide it.
        battle.Receive(1, Hit(2, 1));
        const int hull = battle.Entity(1).GetHullHealth(battle.rules.World().Now());
        ASSERT_LT(hull, 300);
        battle.events.clear();

        battle.Receive(1, ChosenOperation{.ChosenShipId = 12});
        EXPECT_THAT(battle.events, IsEmpty()) << ships;
        EXPECT_EQ(battle.Entity(1).GetHullHealth(battle.rules.World().Now()), hull);
        EXPECT_TRUE(battle.Entity(1).IsAlive);
        EXPECT_EQ(actor.AvailableSpawns(), spawns);
    }

    TestBattle battle(MakeSettings(2));
    battle.input = [] { return MakeInput(3); };
    battle.Reach(GameState::Playing, 1);
    battle.Sink(2, 1);
    battle.Receive(1, ChosenOperation{.ChosenShipId = 13});
    battle.Receive(1, ChosenOperation{.ChosenShipId = 12});
    EXPECT_EQ(battle.Entity(1).Ship->Id, 13) << "one answer to one offer";
    // Two ships at the start and 13 after the sinking make three; a second answer that was
    // accepted would add a fourth.
    EXPECT_THAT(battle.Sent<SpawnEvent>(), SizeIs(3));
}

TEST(RoomStates, AnEntryTakesEachShipOnceByRank) {
    TestBattle battle(MakeSettings(4));
    battle.input = [] {
        return BattleInput{.Ships = {MakeShip(7, {}, 1), MakeShip(9, {}, 4), MakeShip(7, {}, 5), MakeShip(8, {}, 4)},
                           .AvailableSpawns = 5};
    };
    battle.Reach(GameState::ChoseShip, 1);
    // Ship 7 comes twice, with ranks 1 and 5, and the first one counts: by rank 5 it would lead
    // the list, yet it stands last. Ships 9 and 8 share rank 4 and keep the order of the entry.
    // The count is 3 despite 5 spawns, as there are three different ships.
    EXPECT_EQ(battle.Sent<ChosenEvent>().at(0).AvailableShips, (Bytes{9, 8, 7}));
    EXPECT_EQ(battle.Sent<ChosenEvent>().at(0).EstimatedShipCount, 3);
}

TEST(RoomStates, AFailedEntryLeavesNoPlayer) {
    const std::pair<std::function<BattleInput()>, const char*> cases[] = {
        {[]() -> BattleInput { throw std::runtime_error("500"); }, "remove 1: Cant load data for player Ann"},
        {[] { return BattleInput{}; }, "brings no ship"},
        {[] { return BattleInput{.Ships = {MakeShip(256)}}; }, "does not fit a byte"},
    };
    for (const auto& [input, line] : cases) {
        TestBattle battle(MakeSettings(1));
        battle.input = input;
        battle.Receive(1, EnteredOperation{});
        EXPECT_THAT(battle.log, Contains(HasSubstr(line)));
        EXPECT_EQ(battle.rules.World().Map.PlayerCount(), 0);
    }
}

TEST(RoomStates, AMessageThatMakesNoSenseEndsAlone) {
    struct Case {
        GameState state;
        std::uint8_t code;
        Bytes data;
        const char* line;
    };
    const Case cases[] = {
        {GameState::Initialize, 5, {}, "Incorrect message 5 for state Initialize - Ann"},
        {GameState::Initialize, 3, {}, "remove 1: wrong message"},
        {GameState::ChoseShip, 6, {0x94, 6}, "Unhandled Exception on state ChoseShip process - "},
        {GameState::Spawning, 4, {}, "remove 1: wrong message"},
        {GameState::Playing, 3, {}, "remove 1: too late"},
        {GameState::Playing, 2, {}, "Unrecognized BattleOperations 2 1 - Ann"},
        {GameState::Playing, 5, {0x90}, "too short"},
        {GameState::Playing, 5, Bytes(5000, 5), "too long"},
        {GameState::Playing, 5, Serialize(HealthEvent{}), "cant find event handler by id 7"},
        {GameState::Playing, 5, Serialize(SpawnEvent{}), "unsupported media GameplayEvent type! - Spawn"},
        {GameState::Playing, 6, Serialize(ReadyOperation{}), "unsupported media GameplayEvent type! - 3"},
        {GameState::Playing, 5, {0x95, 5, 0, 1, 9, 2}, "Unhandled Exception on state Playing"},  // A ninth side.
        {GameState::Playing, 7, Serialize(Ram(1, 77, 1)), "No participant has the id 77"},
    };
    for (const Case& sent : cases) {
        TestBattle battle(MakeSettings(2));
        battle.Reach(sent.state, 1);
        // The raw code and bytes go straight to the controller, so that a code can be sent with
        // data that does not belong to it.
        battle.rules.Controller().ProcessOnRaiseEvent(1, sent.code, sent.data, "Ann");
        EXPECT_THAT(battle.log.back(), HasSubstr(sent.line));
        // Choice and loading take up to 15 seconds each and the battle 603 more, 633 in all, so
        // 700 leaves 67 for the gathering. Reaching the finish shows that the bad message did not
        // stop the room.
        battle.Pass(700);
        EXPECT_EQ(battle.State(), GameState::Finishing) << sent.line;
    }
}

}  // namespace
}  // namespace Moravel::Plugin
