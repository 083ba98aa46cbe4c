#pragma once

#include "battle_rules/server/entities/ServerWorld.h"
#include "battle_rules/server/managers/Actor.h"

namespace Moravel::Plugin {

/// The human players of a room, from their entry to the storing of their results.
class PlayerManager {
public:
    /// Seconds that a player has to pick a ship.
    static constexpr int ChoiceTime = 15;

    PlayerManager(IRoom& room, IMoravelClient& backend, ServerWorld& world, IEventDispatcher& events,
                  IPluginLogger& logger);

    /// Does nothing for a player whom the host refuses. Throws when the backend fails or gives no usable ship.
    void Enter(int actorNr, ByteView data);
    /// Announces the leave and stores the result. Returns the entity, unless a bot has taken it over.
    std::shared_ptr<ActorEntity> Leave(int playerId);
    /// The host's way to let a player leave; does nothing for one who is not in the battle.
    std::shared_ptr<ActorEntity> LeaveInfo(int actorNr);

    /// Hands a result to the backend at most once, even if that fails.
    void SaveBattleResults(int playerId);
    void SaveBattleResults(Actor& actor, const ActorEntity& player);

    /// Lets the actor's entity sail one of the ships it has left. Throws for any other.
    void Board(Actor& actor, int shipId);
    /// Tells the player what it may still choose, and for how long.
    void SendChoice(const Actor& actor, int leftTime);

    int Count() const { return static_cast<int>(_actors.size()); }
    bool Contain(int playerId) const { return TryGetActor(playerId) != nullptr; }
    /// These three give null for an id that is no actor's.
    std::shared_ptr<Actor> TryGetActor(int playerId) const;
    std::shared_ptr<Actor> RemoveActor(int playerId);
    std::shared_ptr<PlayerEntity> Get(int playerId) const;
    std::optional<Position> GetPosition(int playerId) const { return _world.Map.GetPosition(playerId); }

    /// Both visit in the order of entry, and pass over those who leave meanwhile.
    void ForEach(const std::function<void(int, Actor&)>& action) const;
    void ForEach(const std::function<void(int, PlayerEntity&)>& action) const;

    bool HasAnyAvailableSpawnInTeam(Team team) const;
    /// The entity of the lowest actor number, against whose team the bots are tuned. Null in an empty room.
    std::shared_ptr<PlayerEntity> GetPlayerForBotsSettings() const;

private:
    BattleInput FetchInput(const Actor& actor);
    std::shared_ptr<ActorEntity> GetHuman(int playerId) const;

    IRoom& _room;
    IMoravelClient& _backend;
    ServerWorld& _world;
    IEventDispatcher& _events;
    IPluginLogger& _logger;
    std::vector<std::shared_ptr<Actor>> _actors;
};

}  // namespace Moravel::Plugin
