#pragma once

#include "battle_rules/server/states/BattleState.h"

namespace Moravel::Plugin {

/// The fight. It ends when time is up, or when a team has nobody afloat and nobody to bring back.
class PlayingState final : public BattleState {
public:
    using BattleState::BattleState;

    void OnEnter() override;
    void OnProcess(const RoomMessage& message) override;
    void OnLeave() override;

private:
    void OnDestroy(int target);
    void RespawnBot(int target, BotEntity& bot);
    void RespawnPlayer(Actor& actor);
    void OnRespawnTimeUp(int target);
    /// Finishes the battle when a team is beaten.
    void CheckTeams();

    Subscription _sinkings;
};

/// Tells every player the outcome and stores the results. Closing the room is left to the host.
class FinishingState final : public BattleState {
public:
    using BattleState::BattleState;

    void OnEnter() override;
    void OnProcess(const RoomMessage& message) override;
    void OnLeave() override;

private:
    void SendFinish();
};

}  // namespace Moravel::Plugin
