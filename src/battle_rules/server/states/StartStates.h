#pragma once

#include "battle_rules/server/states/BattleState.h"

namespace Moravel::Plugin {

/// Makes the teams, puts every ship on the water and waits for the clients to load. Bots take over from those who
/// are too slow.
class SpawningState final : public BattleState {
public:
    using BattleState::BattleState;

    void OnEnter() override;
    void OnProcess(const RoomMessage& message) override;
    void OnLeave() override;

private:
    void MatchTeams();
    /// Returns the id of each kind of ship, once.
    std::vector<int> SpawnEveryone();
    std::vector<int> UnreadyIds() const;
    void ReplaceWithBot(int playerId);

    std::map<int, bool> _readiness;
};

/// The countdown before play. It also starts the wind, which blows on until the finish.
class StartingState final : public BattleState {
public:
    using BattleState::BattleState;

    void OnEnter() override;
    void OnProcess(const RoomMessage& message) override;
    void OnLeave() override;

private:
    void StartWind();

    bool _isNeutralWind = true;
};

}  // namespace Moravel::Plugin
