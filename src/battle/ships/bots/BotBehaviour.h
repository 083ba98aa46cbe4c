#pragma once

#include <memory>

#include "core/commands/ProcCommands.h"

namespace Quorvane {

/// The outline of bot tactics as command sequences. No bot runs one: `Bot` decides afresh in every frame.
class BotBehaviour : public IBehaviour {
public:
    void Handle() override {}

protected:
    BotBehaviour() = default;

    std::shared_ptr<ProcSequenceCommands> _commands = std::make_shared<ProcSequenceCommands>();
};

class FindAndDestroyBotBehaviour : public BotBehaviour {};
class SiegeBotBehaviour : public BotBehaviour {};

/// A step of such a tactic. Each is done at once.
class BotCommand : public Command {
public:
    void DoCommand() override { OnDoneCommand(); }
};

class FindNearTargetCommand : public BotCommand {};
class FindNearAndLowHealthTarget : public BotCommand {};
class AttackTargetCommand : public BotCommand {};
class UseBaffCommand : public BotCommand {};
class CaptainOfTheIdiotCommand : public BotCommand {};

}  // namespace Quorvane
