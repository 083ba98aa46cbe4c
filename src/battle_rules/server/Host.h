#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/MessagePackStream.h"
#include "base/PropertyTable.h"
#include "battle_rules/contracts/BattleResult.h"
#include "battle_rules/contracts/Position.h"

// The rules own no connection, clock or storage. Their host lends them these through the four interfaces below,
// and calls them on one thread, one message or timer at a time.
namespace Moravel::Plugin {

using namespace Contracts;
using MessagePack::Bytes;
using MessagePack::ByteView;

class Actor;
class ActorEntity;
class PlayerEntity;

/// The ship choice runs second, although it is numbered last.
enum class GameState : std::int32_t { Initialize, Gathering, Spawning, Starting, Playing, Finishing, ChoseShip };

/// What the host knows about a joining player.
struct ActorInfo {
    int ActorNr = 0;
    std::string NickName;
    std::string UserId;
    std::string BattleToken;
    std::optional<PropertyTable> Properties;
    PropertyTable Common;
};

/// The room that the battle is fought in: its timers, its members and its status.
class IRoom {
public:
    using Callback = std::function<void()>;

    virtual ~IRoom() = default;

    virtual int GetRoomNumber() const = 0;
    /// A room has one such timer: a new one cancels the last.
    virtual void CreateRoomTimer(Callback callback, int dueTimeSec) = 0;
    /// One for each actor; ignored while that actor's is running. It is forgotten before it calls back.
    virtual void CreateRespawnTimer(const Actor& actor, Callback callback, int dueTimeSec) = 0;
    virtual void StopRespawnTimer(const Actor& actor) = 0;
    /// Must not call back into the rules before it returns.
    virtual void RemoveActor(int playerId, const std::string& message) = 0;
    /// Ends the room's activity; at least stops its timers.
    virtual void CleanRoom() = 0;
    /// 0 closes the room to new players.
    virtual void SetOpenStatus(int status) = 0;
    virtual const PropertyTable& Properties() const = 0;
    /// The room has entered Spawning or Playing.
    virtual void InfoState(GameState state) = 0;
    virtual void ReportInfo(const std::string& msg) = 0;
    /// `state` does not accept code `msg`. The consequence is the host's to decide.
    virtual void WrongMessageKick(std::uint8_t msg, GameState state, int actorNr, const std::string& nickname) = 0;
    /// A player sent an entry or a ready message during play.
    virtual void KickPlayerCloseRoom(int actorNr, const std::string& nickname) = 0;
    virtual void BroadcastErrorInfoEvent(const std::string& msg) = 0;
    virtual void StopAllTimers() = 0;
    /// Whether this actor's client acts for the bots. One client at a time does.
    virtual bool IsMasterClient(int actorNr) const = 0;
    /// Identifies a joining player from its entry message. Empty refuses the entry.
    virtual std::optional<ActorInfo> GetActor(int actorNr, ByteView data) = 0;
    /// Starts a wind at once, then alternates calm and wind until the timers are stopped.
    virtual void CreateWindTimer(Callback windStart, Callback windStop, const WindSettings& windSettings) = 0;
};

/// Sends battle events to the players. Times left are seconds.
class IEventDispatcher {
public:
    /// Killer and target. `Destroy` must raise it before it returns, after the event is on its way: respawns and
    /// the end of the battle follow from it.
    Event<std::uint8_t, std::uint8_t> OnDestroy;
    Event<std::uint8_t> OnLeave;

    virtual ~IEventDispatcher() = default;

    virtual void Start(int leftTime, const Bytes& bots) = 0;
    virtual void Gathering(int playerId, int leftTime) = 0;
    virtual void ChooseShip(int playerId, const Bytes& availableShips, std::uint8_t estimatedShipCount,
                            std::uint8_t leftTime) = 0;
    virtual void Loading(const std::vector<int>& ships, int leftTime) = 0;
    virtual void Spawn(std::uint8_t playerId, std::shared_ptr<PlayerEntity> player, int spawnIdx, Position pos) = 0;
    virtual void Finish(int playerId, bool win) = 0;
    virtual void Leave(std::uint8_t playerId) = 0;
    virtual void Destroy(std::uint8_t playerId, std::uint8_t targetPlayerId) = 0;
    virtual void Stats(std::uint8_t playerId, int damage, int kills) = 0;
    virtual void OnConsume(std::uint8_t playerId, int startTime, ConsumeType consume) = 0;
    virtual void Health(std::uint8_t playerId, std::uint8_t targetId, PartType part, int health) = 0;
    virtual void Collision(std::uint8_t attackerId, int attackerHealth, std::uint8_t targetId, int targetHealth) = 0;
    virtual void WindStart(int x, int z) = 0;
    virtual void WindStop() = 0;
};

/// The two backend calls of a battle. Neither may wait: a host whose backend is remote fetches a player's input
/// before it hands over the entry message, and lets an upload run on by itself.
class IMoravelClient {
public:
    virtual ~IMoravelClient() = default;

    /// What the player brings into the room. Throws when the backend failed.
    virtual BattleInput StartBattle(int roomNumber, const std::string& bearerToken) = 0;
    /// Stores one player's result; see ActorEntity::MakeResult. Called at most once for each actor.
    virtual void ApplyBattle(const Actor& actor, const ActorEntity& player, int mode) = 0;
};

class IPluginLogger {
public:
    virtual ~IPluginLogger() = default;

    virtual void LogMessage(const std::string& msg) = 0;
    virtual void LogFatal(const std::string& msg) = 0;
};

}  // namespace Moravel::Plugin
