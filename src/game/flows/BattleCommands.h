#pragma once

#include "core/commands/Command.h"
#include "core/commands/CommandResult.h"

// The steps of loading a battle and of leaving one.
namespace Quorvane {

class LoadBattleSceneCommand final : public Command {
public:
    LoadBattleSceneCommand(std::string mapName, bool async) : _mapName(std::move(mapName)), _async(async) {}
    void DoCommand() override;

private:
    void OnLoaded(double startTime);

    std::string _mapName;
    bool _async;
};

/// Returns every ship of the battle to its pool.
class HideAllShipsCommand final : public Command {
public:
    void DoCommand() override;
};

/// Switches the spectator's camera off.
class DeinitCameraCommand final : public Command {
public:
    void DoCommand() override;
};

class LeaveRoomCommand final : public Command {
public:
    void DoCommand() override;
};

/// Starts the port's load under the splash, and reports done without waiting for it.
class GotoMenuCommand final : public Command {
public:
    void DoCommand() override;
};

}  // namespace Quorvane
