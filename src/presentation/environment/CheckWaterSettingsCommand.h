#pragma once

#include "core/commands/Command.h"

namespace Quorvane {

/// Chooses the graphics level and the water for this machine, once. It reports done at once; for the players whose
/// test group says so, the frame rate is then watched for a while and the choice may be lowered.
class CheckWaterSettingsCommand final : public Command {
public:
    void DoCommand() override;
};

}  // namespace Quorvane
