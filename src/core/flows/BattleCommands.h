#pragma once

#include "core/commands/Command.h"
#include "core/commands/CommandResult.h"

// The steps of loading a battle and of leaving one.
namespace Quorvane {

class ShipViewData;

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

/// Loads one ship's model for the battle. It fails for null.
class LoadBattlePrefabCommand final : public CommandResult {
public:
    explicit LoadBattlePrefabCommand(ShipViewData* data);
    void DoCommand() override;
    void AbortCommand() override;

private:
    ShipViewData* _data;
};

/// The same for the port.
class LoadMenuPrefabCommand final : public CommandResult {
public:
    explicit LoadMenuPrefabCommand(ShipViewData* data);
    void DoCommand() override;
    void AbortCommand() override;

private:
    ShipViewData* _data;
};

}  // namespace Quorvane
