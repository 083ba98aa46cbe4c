#pragma once

#include "core/commands/Command.h"

// Steps that no flow uses.
namespace Quorvane {

/// Never reports done: only `Release` ends it.
class WaitSinkingCommand final : public Command {
public:
    void DoCommand() override {}
};

class ManeuverCommand final : public Command {
public:
    void DoCommand() override { OnDoneCommand(); }
};

class MoveToTargetCommand final : public Command {
public:
    void DoCommand() override { OnDoneCommand(); }
};

}  // namespace Quorvane
