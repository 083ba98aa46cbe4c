#pragma once

#include "core/commands/Command.h"

// The steps between a battle's end and the port.
namespace Quorvane {

/// A step that waits for screens or events. Whatever is tied to `_waiting` ends when the step does.
class WaitingCommand : public Command {
public:
    void OnDoneCommand() override;

protected:
    Lifetime _waiting;
};

/// Shows the player's ship going down, until she is under or the player skips it.
class ShowAnimationShipDead final : public WaitingCommand {
public:
    void DoCommand() override;
};

/// Shows the death screen until `EventLogic::DefeatBattleResult`.
class ShowDeathCommand final : public WaitingCommand {
public:
    void DoCommand() override;
};

/// Lasts for as long as the player is watching the others fight.
class ShowSpectatorCommand final : public WaitingCommand {
public:
    void DoCommand() override;
};

/// The score table, then the reward, which is applied when the player collects it.
class ShowRewardCommand final : public WaitingCommand {
public:
    void DoCommand() override;

private:
    void ShowReward();
    /// When the battle is left by another road, this step must not answer the next battle's screens.
    void GiveUpAtThePort();
};

/// In the port: shows a level that was gained in battle, if there is one.
class ShowLevelUpCommand final : public WaitingCommand {
public:
    void DoCommand() override;
};

class SetMatchFinishedStateCommand final : public Command {
public:
    void DoCommand() override;
};

/// Done after that many seconds; at once for none.
class WaitCommand final : public Command {
public:
    explicit WaitCommand(float seconds) : _seconds(seconds) {}
    void DoCommand() override;

private:
    float _seconds;
};

}  // namespace Quorvane
