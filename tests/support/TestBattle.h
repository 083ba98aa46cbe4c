/*
 * Runs the battle rules without a network or real time. One object plays the room, the event
 * dispatcher, the client and the logger that the rules ask for, so whatever they send, store or
 * log ends in the public records. Tests push messages in through `Receive` and move the clock with
 * `Pass`; the other helpers are built on these two. Time stands still between calls to `Pass`.
 */
#pragma once

#include "battle_rules/server/BattleEventDispatcher.h"
#include "battle_rules/server/BattleRules.h"
#include "battle_rules/server/TimedRoom.h"
#include "support/BattleFixtures.h"

namespace Moravel::Plugin {

// A base class rather than members of `TestBattle`, because bases are built in the order they are
// listed: the clock and the random numbers must exist before `TimedRoom` and the dispatcher are
// given them. The fixed seed makes each run draw the same numbers.
struct SteppedTime {
    ManualClock clock;
    Random random{1};
};

/// The real rules in a host that has a stepped clock and writes down all that they do.
class TestBattle final : public SteppedTime,
                         public TimedRoom,
                         private BattleEventDispatcher,
                         IMoravelClient,
                         IPluginLogger {
public:
    std::function<BattleInput()> input = [] { return BattleFixtures::MakeInput(); };
    std::vector<ServerEvent> events;
    // By actor number. Each result is appended, so a battle applied twice to one actor shows as
    // two entries.
    std::map<int, std::vector<BattleResult>> results;
    std::vector<std::string> log;  // Kicks and reports too.
    /// A client that answers an event while it is being sent, as an offline one does.
    std::function<void(const ServerEvent&)> onSend;
    int master = 1;  // The client that acts for the bots.
    BattleRules rules;

    explicit TestBattle(const BattleSettingsResponse& settings)
        : TimedRoom(clock, random),
          BattleEventDispatcher(clock),
          rules({*this, *this, *this, *this, clock, random}, settings) {}

    GameState State() { return rules.Controller().State(); }
    PlayerEntity& Entity(int id) { return *rules.World().RequirePlayer(id); }

    template <class Message>
    void Receive(int sender, const Message& message) {
        // Serialized as a client's message would be, so the rules' own decoding is tested as well.
        rules.Controller().ProcessOnRaiseEvent(sender, BattleFixtures::CodeOf<Message>(), Serialize(message), "Ann");
    }

    void Pass(int seconds) {
        // Goes second by second, so that a timer set by one that has just run can itself fall due
        // within the same call. `Pass(6)` runs the due timers six times.
        for (int second = 0; second < seconds; ++second) {
            clock.Advance(TimeSpan::FromSeconds(1));
            RunDueTimers();
        }
    }

    /// Takes actors 1 to `players` as far as `state`, as prompt clients would.
    void Reach(GameState state, int players) {
        const auto everyone = [&](const auto& message) {
            for (int actor = 1; actor <= players; ++actor) Receive(actor, message);
        };
        everyone(EnteredOperation{});
        // The limit keeps a state that never comes from hanging the test. The loop then simply
        // ends, so a test that depends on the state should check it afterwards.
        for (int second = 0; second < 1000 && State() != state; ++second) {
            if (State() == GameState::ChoseShip) {
                everyone(ChosenOperation{.ChosenShipId = 11});
            } else if (State() == GameState::Spawning) {
                everyone(ReadyOperation{});
            } else {
                // Time moves only in states that wait for no answer here. The answers to the other
                // two are sent without passing a second.
                Pass(1);
            }
        }
    }

    /// Fires until the target goes down, with the master reporting for a bot.
    void Sink(int shooter, int target) {
        Pass(6);
        // A bot has no client of its own, so its shots are sent under the master's number while
        // the message still names the bot as shooter.
        const int sender = Entity(shooter).IsBot ? master : shooter;
        for (int ball = 0; ball < 3; ++ball) {
            // The shot goes first, so that each hit has a ball to belong to.
            Receive(sender, BattleFixtures::Shot(shooter));
            Receive(sender, BattleFixtures::Hit(shooter, target));
        }
    }

    /// The ids of a team, lowest first.
    std::vector<int> Members(Team team) {
        std::vector<int> ids;
        // Walking the ids upwards is what gives the promised order; ids without a player are
        // passed over.
        for (int id = 1; id <= 255; ++id) {
            if (const auto player = rules.World().GetPlayer(id); player && player->Team == team) ids.push_back(id);
        }
        return ids;
    }

    template <class TEvent>
    std::vector<TEvent> Sent() const {
        std::vector<TEvent> found;
        for (const ServerEvent& event : events) {
            if (const auto* typed = std::get_if<TEvent>(&event)) found.push_back(*typed);
        }
        return found;
    }

    /// The codes of the events sent since the last call.
    std::vector<GameplayEvent> TakeCodes() {
        std::vector<GameplayEvent> codes;
        // Takes the events out of the record, so `Sent` no longer finds them either. Call `Sent`
        // first when a test needs both.
        for (const ServerEvent& event : std::exchange(events, {})) {
            // Works for each kind of event because they all convert to `BattleEvent`.
            codes.push_back(std::visit([](const BattleEvent& typed) { return typed.EventCode(); }, event));
        }
        return codes;
    }

private:
    int GetRoomNumber() const override { return 1; }
    // Only writes the removal down. The rules are not told that the actor left, and a kick for a
    // wrong message from actor 3 reads "remove 3: wrong message".
    void RemoveActor(int id, const std::string& message) override {
        log.push_back(fmt::format("remove {}: {}", id, message));
    }
    void CleanRoom() override { StopAllTimers(); }
    void SetOpenStatus(int status) override { log.push_back(fmt::format("open {}", status)); }
    const PropertyTable& Properties() const override { return _properties; }
    void InfoState(GameState) override {}
    void ReportInfo(const std::string& msg) override { log.push_back(msg); }
    void WrongMessageKick(std::uint8_t, GameState, int id, const std::string&) override {
        RemoveActor(id, "wrong message");
    }
    void KickPlayerCloseRoom(int id, const std::string&) override { RemoveActor(id, "too late"); }
    void BroadcastErrorInfoEvent(const std::string& msg) override { log.push_back(msg); }
    bool IsMasterClient(int id) const override { return id == master; }
    std::optional<ActorInfo> GetActor(int id, ByteView) override { return ActorInfo{.ActorNr = id, .NickName = "Ann"}; }

    void Send(const ServerEvent& event) override {
        // Recorded before `onSend` runs, since its answer may make the rules send more events.
        // Those then stand after the one that caused them.
        events.push_back(event);
        if (onSend) onSend(event);
    }

    BattleInput StartBattle(int, const std::string&) override { return input(); }
    void ApplyBattle(const Actor& actor, const ActorEntity& player, int mode) override {
        results[actor.ActorNr].push_back(player.MakeResult(mode));
    }

    void LogMessage(const std::string& msg) override { log.push_back(msg); }
    void LogFatal(const std::string& msg) override { log.push_back(msg); }

    PropertyTable _properties{{"mode", 2}};
};

}  // namespace Moravel::Plugin
