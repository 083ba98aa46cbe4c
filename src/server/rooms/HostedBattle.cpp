/*
 * Feeds one room's messages, ticks and backend answers to the battle rules, and carries out what
 * the rules ask for in return. The constructor requests the settings, and `_rules` stays null
 * until they arrive. Entry messages are parked in `_entries` until the backend has answered for
 * their token, then are replayed into the rules, which read that answer back through `GetActor`
 * and `StartBattle`. Events come out through `Send`, which queues them in `_held` from the first
 * finish on. Whatever calls into the rules must therefore call `SendHeld` afterwards, or the queue
 * stands still until the next tick.
 */
#include "server/rooms/HostedBattle.h"

#include "base/Enum.h"

namespace Server {
namespace {

using namespace Contracts;
using Moravel::Plugin::ActorInfo;

constexpr int EntryTimeoutMs = 20'000;
constexpr int MaxPhaseSeconds = 60;
constexpr int MaxLinesLogged = 200;  // Players can cause log lines.
/// Between the middles of two hulls that touch: the two longest end to end, and some.
constexpr float ContactDistance = 150;
/// How far a ship may have gone since her owner last said where she was, in metres a second: more than any sails.
constexpr float MaxDrift = 40;

/// Clients set their clocks by the room's properties, so the rules follow those too, within reason.
void ApplyRoomProperties(const PropertyTable& properties, int maxMatchSeconds, BattleModeData& mode) {
    const auto apply = [&](std::string_view key, int& value, int max) {
        // A property replaces the backend's value, and the result is clamped in both cases. With a
        // limit of 60, a property of 0 gives 1 and one of 500 gives 60; without the property, a
        // backend value of 90 also becomes 60.
        value = std::clamp(properties.Get<int>(key).value_or(value), 1, max);
    };
    apply("MaxPlayers", mode.MaxPlayers, RoomMembers::MaxRoomSize);
    apply("GatheringTime", mode.GatheringTime, MaxPhaseSeconds);
    apply("LoadingTime", mode.LoadingTime, MaxPhaseSeconds);
    apply("StartTime", mode.StartTime, MaxPhaseSeconds);
    apply("MatchTime", mode.MatchTime, maxMatchSeconds);
}

}  // namespace

// The returned callback may run on any thread, so it touches nothing of the room: it moves the
// reply into the mailbox, which it keeps alive through its own shared pointer. The handler runs at
// a later delivery, even if the backend answers before its call returns, so code after a backend
// call still runs first.
template <class T, class Handler>
IBattleBackend::Done<T> HostedBattle::OnReply(Handler handler) {
    return [mailbox = _context.mailbox, guarded = _lifetime.Guard(std::move(handler))](BackendReply<T> reply) {
        mailbox->Post([run = guarded, reply = std::move(reply)]() mutable { run(std::move(reply)); });
    };
}

HostedBattle::HostedBattle(RoomContext& context, RoomMembers& members)
    : TimedRoom(context.clock, context.random),
      BattleEventDispatcher(context.clock),
      _context(context),
      _members(members) {
    const auto property = [this](std::string_view key, int fallback) {
        return Properties().Get<int>(key).value_or(fallback);
    };
    const BattleSettingsRequest request{.Map = property("map", 0),
                                        .Mode = property("mode", 0),
                                        .Mmg = property("mmg", 1),
                                        .RoomNumber = GetRoomNumber(),
                                        .BattleNumber = property("battle_number", 0),
                                        .BattleGroup = property("battle_group", 0)};
    context.backend.GetBattleSettings(
        request, OnReply<BattleSettingsResponse>(std::bind_front(&HostedBattle::OnSettings, this)));
}

void HostedBattle::OnSettings(BackendReply<BattleSettingsResponse> reply) {
    if (!reply.value) {
        LogFatal("No battle settings: " + reply.error);
        _members.SetFlags(false, false);
        for (const auto& player : _members.Info().Players)
            RemoveActor(player.ActorNumber, "The battle could not be set up");
        return;
    }
    // The modes must be adjusted before the rules are built from them below.
    ApplyRoomProperties(Properties(), _context.maxMatchSeconds, reply.value->Mode);
    if (_context.test.harmlessBots) {
        for (auto* side :
             {&reply.value->BattleBotSettings.enemiesParameters, &reply.value->BattleBotSettings.friendsParameters}) {
            // The health coefficient is carried over, or is 1 where the side had no parameters, so
            // that bots sink no sooner or later than usual.
            side->shipParameters = {
                .healthCoefficient = side->shipParameters ? side->shipParameters->healthCoefficient : 1,
                .damageCoefficient = 0};
        }
    }
    const Moravel::Plugin::BattleHost host{*this, *this, *this, *this, _context.clock, _context.random};
    _rules = std::make_unique<Moravel::Plugin::BattleRules>(host, *reply.value);
    // Entries whose replies came before the settings have waited for this; no later reply may come
    // to set them going.
    AdmitWaiting();
}

void HostedBattle::OnMessage(int actor, std::uint8_t code, const Bytes& content) {
    // Someone who is not yet a player can do one thing here: ask for entry, once at a time and
    // while the room gathers. Other messages from her are dropped without a kick.
    if (IsPlayer(actor)) {
        if (!IsOutOfReach(code, content)) Process(actor, code, content);
    } else if (code == BattleOperations::EnteredEvent && IsGathering() && !_entries.contains(actor)) {
        RequestEntry(actor, content);
    }
}

void HostedBattle::RequestEntry(int actor, const Bytes& message) {
    const std::string token = Operation::Deserialize<EnteredOperation>(message).value().BattleToken;
    // Tokens must be unique among waiting entries and admitted players, because `StartBattle`
    // finds an entry by its token alone. With a duplicate, the second player would be given the
    // first one's input.
    bool inUse = std::ranges::any_of(_entries, [&](const auto& entry) { return entry.second.token == token; });
    if (_rules) _rules->Players().ForEach([&](int, Actor& other) { inUse = inUse || other.BearerToken == token; });
    if (token.empty() || inUse) return RemoveActor(actor, "The battle token is missing or in use");

    _entries[actor] = {message, token};
    _context.backend.StartBattle(GetRoomNumber(), token,
                                 OnReply<BattleInput>([this, actor](BackendReply<BattleInput> reply) {
                                     // She may have left while the backend was working, in which
                                     // case `OnLeft` has erased the entry and the reply is
                                     // dropped.
                                     if (const auto entry = _entries.find(actor); entry != _entries.end())
                                         entry->second.reply = std::move(reply);
                                     AdmitWaiting();
                                 }));
}

void HostedBattle::AdmitWaiting() {
    // The condition is tested before each entry, since processing one can change the state.
    // Entries left over once gathering has ended are not processed; `RemoveLatecomers` deals with
    // their owners.
    for (auto entry = _entries.begin(); _rules && IsGathering() && entry != _entries.end();) {
        const int actor = entry->first;
        if (!entry->second.reply) {
            ++entry;
            continue;
        }
        // The rules call back into `GetActor` and `StartBattle` for this actor, and both look in
        // `_entries`. The entry must therefore be erased after this call, not before.
        Process(actor, BattleOperations::EnteredEvent, entry->second.message);
        if (!IsPlayer(actor)) RemoveActor(actor, "The entry failed");
        entry = _entries.erase(entry);
    }
}

void HostedBattle::Process(int actor, std::uint8_t code, const Bytes& content) {
    // The actor must still be a member, because the result of `FindPlayer` is used unchecked.
    _rules->Controller().ProcessOnRaiseEvent(actor, code, content, _members.Info().FindPlayer(actor)->NickName);
    SendHeld();
}

bool HostedBattle::IsOutOfReach(std::uint8_t code, const Bytes& content) const {
    // The size is tested first, so that `PeekCode` is not given content shorter than two bytes.
    const bool collision = (code == BattleOperations::GameplayEvent || code == BattleOperations::Collision) &&
                           content.size() >= 2 && PeekCode(content) == static_cast<int>(CollisionEvent::Code);
    if (!collision) return false;
    std::optional<CollisionEvent> event;
    try {
        event = BattleEvent::Deserialize<CollisionEvent>(content);
    } catch (const MessagePack::FormatError&) {
        return false;  // The rules report it.
    }
    const auto attacker = event ? _sightings.find(event->AttackerId) : _sightings.end();
    const auto target = event ? _sightings.find(event->TargetId) : _sightings.end();
    if (attacker == _sightings.end() || target == _sightings.end()) return false;

    const std::int64_t now = _context.clock.Milliseconds();
    // This is the sum of both sightings' ages in seconds, since each ship may have moved since her
    // own report. If both are 500 ms old, the age is 1 and the ships may be 150 + 40 * 1 = 190
    // metres apart. The older the reports, the more is let through, and without a sighting of both
    // ships nothing is rejected.
    const auto age = static_cast<float>(2 * now - attacker->second.time - target->second.time) / 1000;
    return glm::distance(attacker->second.position, target->second.position) > ContactDistance + MaxDrift * age;
}

void HostedBattle::OnLeft(int actor) {
    _entries.erase(actor);
    // Leaving can make the rules hand over a result and announce events, hence the `SendHeld` that
    // follows.
    if (_rules) _rules->Players().LeaveInfo(actor);
    SendHeld();
}

void HostedBattle::Tick() {
    RunDueTimers();
    SendHeld();
    // From here on members are neither timed out nor kicked as latecomers, but timers and held
    // messages above still run, as a finish may yet be waiting for the backend.
    if (State() == GameState::Finishing) return;
    if (!IsGathering()) _members.SetFlags(false, false);
    RemoveLatecomers();
    if (State() == GameState::Playing) _members.ReplaceSilentMaster();
    RepeatRespawnsToNewMaster();
}

void HostedBattle::RemoveLatecomers() {
    const std::int64_t now = _context.clock.Milliseconds();
    for (const auto& player : _members.Info().Players) {
        const int actor = player.ActorNumber;
        if (IsPlayer(actor)) continue;
        // A member without a player is late in two ways: the battle has left gathering, or over 20
        // seconds have passed since she joined. The time spent waiting for settings or for her
        // reply counts too, since `IsGathering` is also true before the rules exist.
        if (!IsGathering()) {
            RemoveActor(actor, "The battle has begun");
        } else if (now - _members.JoinTime(actor) > EntryTimeoutMs) {
            RemoveActor(actor, "Entry timeout");
        }
    }
}

void HostedBattle::RepeatRespawnsToNewMaster() {
    // Only the master makes a bot's ship. One that came back as the last master went would never be seen again.
    const int master = _members.Info().MasterActor;
    // The exchange stores the new master and yields the old one, so the repeat happens once per
    // change. Respawns stay in the map until `OnBotShipCreated`, so a further change of master
    // sends them again.
    if (std::exchange(_knownMaster, master) == master) return;
    for (const auto& [bot, event] : _unansweredRespawns) _members.SendTo(master, event);
}

int HostedBattle::GetRoomNumber() const {
    return Properties().Get<int>("roomNumber").value_or(0);  // 0: bots and ships go by the matchmaking group.
}

void HostedBattle::InfoState(GameState state) {
    LogMessage("now " + EnumName(state));
}

void HostedBattle::WrongMessageKick(std::uint8_t msg, GameState state, int actorNr, const std::string&) {
    // An honest client may report two hulls that touch while the others are still loading.
    if (msg != BattleOperations::GameplayEvent)
        RemoveActor(actorNr, fmt::format("Message {} is wrong in state {}", msg, EnumName(state)));
}

void HostedBattle::KickPlayerCloseRoom(int actorNr, const std::string&) {
    RemoveActor(actorNr, "The battle has begun");
}

std::optional<ActorInfo> HostedBattle::GetActor(int actorNr, ByteView) {
    // Valid while the actor's entry is being processed: `at` throws if there is no entry. The user
    // id is just the actor number as text.
    return ActorInfo{.ActorNr = actorNr,
                     .NickName = _members.Info().FindPlayer(actorNr)->NickName,
                     .UserId = std::to_string(actorNr),
                     .BattleToken = _entries.at(actorNr).token,
                     .Properties = _members.PropertiesOf(actorNr),
                     .Common = Properties()};
}

void HostedBattle::Send(const Moravel::Plugin::ServerEvent& event) {
    std::visit(
        [this]<class TEvent>(const TEvent& typed) {
            const Rooms::Protocol::RoomEvent message{BattleOperations::GameplayEvent, BattleEvent::Serialize(typed)};
            const bool own = TEvent::Code == GatheringEvent::Code || TEvent::Code == ChosenEvent::Code;
            // These are plain conditions compiled for each event type, so every type in the
            // variant needs a `PlayerId`. A bot's later respawn overwrites its earlier one.
            if (TEvent::Code == SpawnEvent::Code && State() == GameState::Playing && IsBot(typed.PlayerId)) {
                _unansweredRespawns[typed.PlayerId] = message;
            }
            // Whether her result is safe is known once the rules have handed it over, which they do after they
            // announce the finish; so a finish waits until they are done.
            const bool finish = TEvent::Code == FinishEvent::Code;
            // Once something waits, later events must queue behind it even if they concern other
            // players, or they would overtake the finish.
            if (finish || !_held.empty()) {
                _held.push_back({.message = message,
                                 .member = own ? std::optional<int>(typed.PlayerId) : std::nullopt,
                                 .finishOf = finish ? std::optional<int>(typed.PlayerId) : std::nullopt});
            } else if (own) {
                _members.SendTo(typed.PlayerId, message);
            } else {
                _members.Broadcast(message);
            }
        },
        event);
}

void HostedBattle::SendHeld() {
    while (!_held.empty()) {
        const Held& next = _held.front();
        // One unsafe result blocks the whole queue. With the finishes of players 1 and 2 waiting
        // in that order and player 1 unsafe, player 2's waits too, even if hers is stored; both go
        // out when player 1's answer arrives.
        if (next.finishOf && _unsafeResults.contains(*next.finishOf)) return;
        if (next.member) {
            _members.SendTo(*next.member, next.message);
        } else {
            _members.Broadcast(next.message);
        }
        _held.pop_front();
    }
}

BattleInput HostedBattle::StartBattle(int, const std::string& bearerToken) {
    // The rules want the input at once, so this hands out the reply fetched earlier.
    // `AdmitWaiting` skips entries without a reply, so for the entry being processed there is one.
    // A refusal by the backend becomes an exception.
    const auto entry =
        std::ranges::find_if(_entries, [&](const auto& waiting) { return waiting.second.token == bearerToken; });
    const BackendReply<BattleInput>& reply = entry->second.reply.value();
    if (!reply.value) throw std::runtime_error(reply.error);
    return *reply.value;
}

void HostedBattle::ApplyBattle(const Actor& actor, const Moravel::Plugin::ActorEntity& player, int mode) {
    const int id = actor.ActorNr;
    // Success and refusal both clear the mark, so a result that the backend refuses does not hold
    // up the queue for good.
    auto answered = OnReply<std::monostate>([this, id](BackendReply<std::monostate>) {
        _unsafeResults.erase(id);
        SendHeld();
    });
    // Heard once the backend has stored it or refused it, or the room server stops with it unsent.
    const auto logOutcome = [room = _members.Info().Name, id, answered](BackendReply<std::monostate> reply) {
        // This part may run on a backend thread, after the room is gone, so it uses its own copies
        // of the room's name and the player's id.
        if (reply.value) {
            Log::Info("Room {}: the result of player {} was stored", room, id);
        } else {
            Log::Error("Room {}: the result of player {} was not stored: {}", room, id, reply.error);
        }
        answered(std::move(reply));
    };
    // Its answer comes through the mailbox, and so only after this.
    if (!_context.backend.ApplyBattle(actor.BearerToken, player.MakeResult(mode), logOutcome)) {
        _unsafeResults.insert(id);
        Log::Warning(
            "Room {}: the result of player {} could not be kept; she is told that the battle is over once "
            "the backend has stored it",
            _members.Info().Name, id);
    }
}

void HostedBattle::LogMessage(const std::string& msg) {
    // State changes are logged by `InfoState`, so the rules' own lines about them are skipped and
    // do not use up the room's 200 lines. `LogFatal` is not counted against that limit.
    if (msg.starts_with("info state") || _linesLogged >= MaxLinesLogged) return;
    ++_linesLogged;
    Log::Info("Room {}: {:?}", _members.Info().Name, msg);  // Quoted, because it may hold a player's name.
}

void HostedBattle::LogFatal(const std::string& msg) {
    Log::Error("Room {}: {}", _members.Info().Name, msg);
}

}  // namespace Server
