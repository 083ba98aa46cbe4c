#pragma once

#include <deque>
#include <set>

#include "battle_rules/server/BattleEventDispatcher.h"
#include "battle_rules/server/BattleRules.h"
#include "battle_rules/server/TimedRoom.h"
#include "server/rooms/RoomMembers.h"

namespace Server {

/// Runs the battle rules for one room, and is all four of their host interfaces.
///
/// The rules cannot wait for the backend. So the room's settings and each player's input are fetched first, and a
/// player's entry message reaches the rules only when both have come.
///
/// A player is told that her battle is over only once her result is safe: kept by the backend where it outlives the
/// room server, or else stored. Until then her finish, and every message of the rules after it, waits in order.
class HostedBattle final : private Moravel::Plugin::TimedRoom,
                           private Moravel::Plugin::BattleEventDispatcher,
                           private Moravel::Plugin::IMoravelClient,
                           private Moravel::Plugin::IPluginLogger {
public:
    using GameState = Moravel::Plugin::GameState;

    HostedBattle(RoomContext& context, RoomMembers& members);

    void OnMessage(int actor, std::uint8_t code, const Rooms::Bytes& content);
    /// Stores the player's result.
    void OnLeft(int actor);
    /// Runs the timers, and removes members who are late for the battle.
    void Tick();

    GameState State() const { return _rules ? _rules->Controller().State() : GameState::Initialize; }
    bool IsGathering() const { return State() == GameState::Initialize || State() == GameState::Gathering; }
    bool IsPlayer(int id) const { return _rules && _rules->Players().Contain(id); }
    bool IsBot(int id) const { return _rules && _rules->Bots().Contain(id); }

    /// The master has made the ship of a bot that came back.
    void OnBotShipCreated(int bot) { _unansweredRespawns.erase(bot); }
    /// Where the owner of the participant's ship says she is.
    void OnShipMoved(int id, Vec2 position) { _sightings[id] = {position, _context.clock.Milliseconds()}; }

private:
    using Actor = Moravel::Plugin::Actor;

    struct Sighting {
        Vec2 position;
        std::int64_t time = 0;
    };

    /// A message of the rules that waits to be sent.
    struct Held {
        Rooms::Protocol::RoomEvent message;
        /// Its one addressee; all members without one.
        std::optional<int> member;
        /// The player whose finish it is.
        std::optional<int> finishOf;
    };

    /// An entry message on its way to the rules.
    struct Entry {
        Rooms::Bytes message;
        std::string token;
        std::optional<BackendReply<Contracts::BattleInput>> reply;
    };

    /// Makes a backend callback that runs `handler` on the rooms' thread, if this room is still there.
    template <class T, class Handler>
    IBattleBackend::Done<T> OnReply(Handler handler);

    void OnSettings(BackendReply<Contracts::BattleSettingsResponse> reply);
    void RequestEntry(int actor, const Rooms::Bytes& message);
    void AdmitWaiting();
    void Process(int actor, std::uint8_t code, const Rooms::Bytes& content);
    /// A collision between two ships that their owners have far apart.
    bool IsOutOfReach(std::uint8_t code, const Rooms::Bytes& content) const;
    void RemoveLatecomers();
    void RepeatRespawnsToNewMaster();
    /// Sends what waits, in order, up to the first finish of a player whose result is not safe yet.
    void SendHeld();

    // IRoom
    int GetRoomNumber() const override;
    void RemoveActor(int playerId, const std::string& message) override { _members.Kick(playerId, message); }
    void CleanRoom() override { StopAllTimers(); }
    void SetOpenStatus(int status) override { _members.SetFlags(status != 0, _members.Info().IsVisible); }
    const PropertyTable& Properties() const override { return _members.Info().Properties; }
    void InfoState(GameState state) override;
    void ReportInfo(const std::string& msg) override { LogMessage(msg); }
    void WrongMessageKick(std::uint8_t msg, GameState state, int actorNr, const std::string& nickname) override;
    void KickPlayerCloseRoom(int actorNr, const std::string& nickname) override;
    void BroadcastErrorInfoEvent(const std::string& msg) override { LogMessage(msg); }
    bool IsMasterClient(int actorNr) const override { return _members.IsMaster(actorNr); }
    std::optional<Moravel::Plugin::ActorInfo> GetActor(int actorNr, MessagePack::ByteView data) override;

    // BattleEventDispatcher
    void Send(const Moravel::Plugin::ServerEvent& event) override;

    // IMoravelClient
    Contracts::BattleInput StartBattle(int roomNumber, const std::string& bearerToken) override;
    void ApplyBattle(const Actor& actor, const Moravel::Plugin::ActorEntity& player, int mode) override;

    // IPluginLogger
    void LogMessage(const std::string& msg) override;
    void LogFatal(const std::string& msg) override;

    RoomContext& _context;
    RoomMembers& _members;
    Lifetime _lifetime;
    std::unique_ptr<Moravel::Plugin::BattleRules> _rules;
    std::map<int, Entry> _entries;
    std::map<int, Rooms::Protocol::RoomEvent> _unansweredRespawns;  // By bot id.
    std::map<int, Sighting> _sightings;                             // By participant.
    /// The rules' messages from a finish on; and the players whose result the backend could not keep and has not
    /// stored yet.
    std::deque<Held> _held;
    std::set<int> _unsafeResults;
    int _knownMaster = 0;
    int _linesLogged = 0;
};

}  // namespace Server
