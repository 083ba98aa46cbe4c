/*
 * Wraps the two asynchronous template loads of ShipViewData as commands that end with success or
 * failure. A null ship is logged on construction and makes the command fail when it runs.
 */
#include "presentation/views/ShipViewCommands.h"

#include "presentation/views/ShipViewData.h"

namespace Quorvane {

LoadBattlePrefabCommand::LoadBattlePrefabCommand(ShipViewData* data) : _data(data) {
    if (!data) Log::Error("ShipViewData == null!");
}

void LoadBattlePrefabCommand::DoCommand() {
    // A template that is already loaded calls back at once, so the command can be done before
    // DoCommand returns.
    if (_data) return _data->LoadBattleTemplateAsync(Guard([this](bool loaded) { OnDoneCommand(loaded); }));
    Log::Error("Launching LoadBattlePrefabCommand with data == null!");
    OnDoneCommand(false);
}

void LoadBattlePrefabCommand::AbortCommand() {
    _data = nullptr;
    CommandResult::AbortCommand();
}

LoadMenuPrefabCommand::LoadMenuPrefabCommand(ShipViewData* data) : _data(data) {
    if (!data) Log::Error("ShipViewData = null!");
}

void LoadMenuPrefabCommand::DoCommand() {
    if (_data) return _data->LoadMenuTemplateAsync(Guard([this](bool loaded) { OnDoneCommand(loaded); }));
    Log::Error("Launching LoadMenuPrefabCommand with data == null!");
    OnDoneCommand(false);
}

void LoadMenuPrefabCommand::AbortCommand() {
    _data = nullptr;
    CommandResult::AbortCommand();
}

}  // namespace Quorvane
