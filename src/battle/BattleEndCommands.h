#pragma once

#include "core/boot/Boot.h"
#include "core/commands/Command.h"

namespace Quorvane {

// TODO: a shell.
class ShowAnimationShipDead final : public Command {
public:
    void DoCommand() override { OnDoneCommand(); }
};

// TODO: a shell.
class ShowDeathCommand final : public Command {
public:
    void DoCommand() override { OnDoneCommand(); }
};

// TODO: a shell.
class ShowSpectatorCommand final : public Command {
public:
    void DoCommand() override { OnDoneCommand(); }
};

// TODO: a shell.
class ShowRewardCommand final : public Command {
public:
    void DoCommand() override { OnDoneCommand(); }
};

// TODO: a shell.
class ShowLevelUpCommand final : public Command {
public:
    void DoCommand() override { OnDoneCommand(); }
};

// TODO: a shell.
class SetMatchFinishedStateCommand final : public Command {
public:
    void DoCommand() override { OnDoneCommand(); }
};

/// Done after that many seconds; at once for none.
class WaitCommand final : public Command {
public:
    explicit WaitCommand(float seconds) : _seconds(seconds) {}
    void DoCommand() override { Boot::WaitTime(std::max(_seconds, 0.f), Done()); }

private:
    float _seconds;
};

}  // namespace Quorvane
