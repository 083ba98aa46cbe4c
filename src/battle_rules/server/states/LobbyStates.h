#pragma once

#include "battle_rules/server/states/BattleState.h"

namespace Moravel::Plugin {

/// Where a room starts, and stays for the whole first gathering: it lends each entry to GatheringState.
class InitializeGameState final : public BattleState {
public:
    using BattleState::BattleState;

    void OnProcess(const RoomMessage& message) override;
};

/// Takes players in until the room is full or nobody has come for a while.
class GatheringState final : public BattleState {
public:
    using BattleState::BattleState;

    void OnEnter() override;
    void OnProcess(const RoomMessage& message) override;
    void OnLeave() override;

private:
    /// Offers every player the choice of a ship.
    void OnTimeUp();

    int _entryCount = 0;
    /// Only what players are told: the timer itself starts again with every new player's entry.
    std::int64_t _deadline = _context.clock.Milliseconds() + std::int64_t{_mode.GatheringTime} * 1000;
};

/// Waits for as many choices as there are players, and picks for those who have no ship when time is up.
class ChooseShipState final : public BattleState {
public:
    using BattleState::BattleState;

    void OnEnter() override;
    void OnProcess(const RoomMessage& message) override;

private:
    void Choose(Actor& actor, int shipId, int leftTime);
    void OnTimeUp();

    int _choiceCount = 0;
};

}  // namespace Moravel::Plugin
