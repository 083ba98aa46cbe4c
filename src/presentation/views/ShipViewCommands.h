#pragma once

#include "core/commands/CommandResult.h"

// The steps that load a ship's view templates, for the flows into a battle and into the port.
namespace Quorvane {

class ShipViewData;

/// Loads one ship's model for the battle. It fails for null.
class LoadBattlePrefabCommand final : public CommandResult {
public:
    explicit LoadBattlePrefabCommand(ShipViewData* data);
    void DoCommand() override;
    void AbortCommand() override;

private:
    ShipViewData* _data;
};

/// Loads a ship's port template.
class LoadMenuPrefabCommand final : public CommandResult {
public:
    explicit LoadMenuPrefabCommand(ShipViewData* data);
    void DoCommand() override;
    void AbortCommand() override;

private:
    ShipViewData* _data;
};

}  // namespace Quorvane
